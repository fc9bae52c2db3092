/*
 * Compares the clicked point with the pointer per axis, keeping only signs: (10, 5) to (4, 5)
 * gives (-1, 0).
 */
#include "util/input_extension_methods.h"

namespace rf::InputExtensionMethods {
namespace {

float Sign(float from, float to) {
  // A NaN fails both comparisons and gives 0.
  if (from > to) return -1;
  if (from < to) return 1;
  return 0;
}

}  // namespace

Vector2 GetDragDirection(Vector2 clickPoint, const Input& input) {
  const Vector2 pointer = input.PointerPosition();
  return {Sign(clickPoint.x, pointer.x), Sign(clickPoint.y, pointer.y)};
}

}  // namespace rf::InputExtensionMethods
