#pragma once
// A distance joint between two bodies' points, given in each body's own frame.
#include "base/math_types.h"
#include "physics/physics_id.h"

namespace rf {

struct DistanceJointDesc {
  BodyId a, b;
  Vector2 localAnchorA{0, 0};
  Vector2 localAnchorB{0, 0};
  bool collideConnected = false;
};

}  // namespace rf
