#pragma once
// Whether any key is held this frame.
namespace rf {

class Input;

bool AnyKeyHeld(const Input& input);

}  // namespace rf
