#pragma once
// Angle folding in degrees.

namespace rf::MathUtils {

// The remainder of angle by 360 (sign of angle), less 360 when above 180. Only
// the upper side folds: -270 stays -270.
float WrapAngle(float angle);
// angle itself when 0 or more (400 stays 400); otherwise 360 minus the remainder
// of -angle by 360 (-90 gives 270, -360 gives 360).
float UnwrapAngle(float angle);

}  // namespace rf::MathUtils
