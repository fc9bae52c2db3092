#pragma once
// Whether any key is held this frame. The engine's input answers key by key, so this
// asks for every key a keyboard or an input script names.
namespace rf {

class Input;

bool AnyKeyHeld(const Input& input);

}  // namespace rf
