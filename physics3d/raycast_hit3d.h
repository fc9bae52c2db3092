#pragma once
// A ray and what a 3D ray cast reports.
#include "base/math_types.h"

namespace rf {

class Collider3D;

struct Ray3D {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};  // unit length
};

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // unit length, away from the collider
  float distance = 0;       // from the ray's origin to point
};

}  // namespace rf
