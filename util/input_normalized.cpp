/*
 * Divides the pointer position by the screen size; the quotient is not clamped.
 */
#include "util/input_normalized.h"

#include "kernel/engine.h"

namespace rf::InputNormalized {

Vector2 GetMousePos(Engine& engine) {
  const Vector2 pointer = engine.GetInput().PointerPosition();
  return pointer / engine.ScreenSize();
}

}  // namespace rf::InputNormalized
