#pragma once
// Pointer helpers.
#include "base/math_types.h"
#include "input/input.h"

namespace rf::InputExtensionMethods {

// Signs from clickPoint towards the pointer's current position, per axis: x is -1 when
// clickPoint is right of the pointer, +1 when left of it, 0 when level; y likewise with
// above and below. Screen pixels, origin at the bottom left.
Vector2 GetDragDirection(Vector2 clickPoint, const Input& input);

}  // namespace rf::InputExtensionMethods
