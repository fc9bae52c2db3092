#pragma once
// A plane vector turned about the z axis, as props that face a way need it.
#include <cmath>
#include <numbers>

#include "base/math_types.h"

namespace rf {

inline Vector2 Turned(Vector2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace rf
