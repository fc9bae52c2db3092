/*
 * Folds angles with fmod, whose result keeps the sign of its first argument.
 */
#include "util/math_utils.h"

#include <cmath>

namespace rf::MathUtils {

float WrapAngle(float angle) {
  const float t = std::fmod(angle, 360.0f);
  // 270 becomes -90, while 180 stays 180.
  return t > 180.0f ? t - 360.0f : t;
}

float UnwrapAngle(float angle) {
  if (angle >= 0.0f) return angle;
  return 360.0f - std::fmod(-angle, 360.0f);
}

}  // namespace rf::MathUtils
