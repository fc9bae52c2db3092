#pragma once
// A pair of shapes that began to touch during a step, in the order Box2D met them. For
// a trigger (either shape a sensor) only the owners and shapes are set; for solid shapes
// the first contact point, the normal from a to b and b's velocity relative to a there.
#include <cstdint>

#include "base/math_types.h"
#include "physics/physics_id.h"

namespace rf {

struct ContactRecord {
  ShapeId shapeA, shapeB;
  uint64_t ownerA = 0, ownerB = 0;
  bool trigger = false;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  Vector2 relativeVelocity{0, 0};
};

}  // namespace rf
