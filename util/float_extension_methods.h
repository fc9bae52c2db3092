#pragma once
// Helpers on 32-bit floats: rounding, clamping, zero tests and wrapping.
#include <cstdint>

namespace rf::FloatExtensionMethods {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values
// beyond the 32-bit range give its nearest end; NaN gives 0.
std::int32_t RoundToInt(float f);

// min when f < min, else max when f > max, else f: the lower bound wins when the
// bounds are crossed.
float Clamp(float f, float min, float max);
float Clamp01(float f);
float Abs(float f);

// The smallest positive float the processor keeps: 2^-149 when it keeps
// subnormal numbers, 2^-126 when it flushes them to zero. Read once, at first use.
float FloatEpsilon();
// Reads the processor's current mode again; FloatEpsilon keeps the first answer.
float DetectFloatEpsilon();

// |floatA| below the epsilon: only +0 and -0 (and subnormals when they flush).
bool IsEqualToZero(float floatA);
// |floatA| above the epsilon; false for the epsilon itself and for NaN.
bool NotEqualToZero(float floatA);

// An angle in degrees brought into -180 to 180.
float Wrap180(float toWrap);
// A value brought into 0 to 1, 1 excluded.
float Wrap1(float toWrap);
// number minus the largest integer not above it (-0.25 gives 0.75).
float GetFraction(float number);

}  // namespace rf::FloatExtensionMethods
