#pragma once
// Turns a transform a step towards facing a point.
#include "base/math_types.h"

namespace rf {
class Transform;
}

namespace rf::LookAtMyTarget {

// Sets the world rotation to the spherical interpolation, at rotationDeltaTime
// (clamped to 0 to 1), from the present rotation to the one whose forward axis (+z)
// points at target with the world up as up. A target at the transform's own position
// gives no direction to look along and leaves the rotation as it is.
void LookAtThis(Transform& lookingTransform, Vector3 target, float rotationDeltaTime);

}  // namespace rf::LookAtMyTarget
