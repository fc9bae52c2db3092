#include "util/float_extension_methods.h"

#include <cmath>
#include <limits>

namespace rf::FloatExtensionMethods {

std::int32_t RoundToInt(float f) {
  const double d = f;
  if (std::isnan(d)) return 0;
  double rounded = std::round(d);
  if (std::fabs(d - std::trunc(d)) == 0.5) rounded = 2.0 * std::round(d / 2.0);
  // Saturate: a plain cast of an out-of-range value is undefined.
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

float Clamp(float f, float min, float max) {
  if (f < min) return min;
  if (f > max) return max;
  return f;
}

float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }

float Abs(float f) { return std::fabs(f); }

float DetectFloatEpsilon() {
  // volatile keeps the division at run time, in the processor's current mode.
  volatile float smallestNormal = std::numeric_limits<float>::min();
  volatile float half = smallestNormal / 2.0f;
  return half != 0.0f ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<float>::min();
}

float FloatEpsilon() {
  static const float epsilon = DetectFloatEpsilon();
  return epsilon;
}

bool IsEqualToZero(float floatA) { return std::fabs(floatA) < FloatEpsilon(); }

bool NotEqualToZero(float floatA) { return std::fabs(floatA) > FloatEpsilon(); }

float Wrap180(float toWrap) {
  const float t = std::fmod(toWrap, 360.0f);
  if (t < -180.0f) return t + 360.0f;
  if (t > 180.0f) return t - 360.0f;
  return t;
}

float Wrap1(float toWrap) {
  float t = std::fmod(toWrap, 1.0f);
  if (t < 0.0f) t += 1.0f;
  // A tiny negative remainder plus 1 rounds to 1, which is outside the range.
  return t == 1.0f ? 0.0f : t;
}

float GetFraction(float number) {
  // As in Wrap1: a tiny negative number minus its floor (-1) rounds to 1, outside the range.
  const float f = number - std::floor(number);
  return f >= 1.0f ? 0.0f : f;
}

}  // namespace rf::FloatExtensionMethods
