#pragma once
// The pointer position in screen fractions.
#include "base/math_types.h"

namespace rf {
class Engine;
}

namespace rf::InputNormalized {

// The pointer position divided per axis by the screen size in pixels: (0, 0) at the
// bottom-left corner, (1, 1) at the top right.
Vector2 GetMousePos(Engine& engine);

}  // namespace rf::InputNormalized
