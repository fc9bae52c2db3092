#pragma once
// A shape met by a cast: where, with which normal, and how far along it.
#include <cstdint>

#include "base/math_types.h"
#include "physics/physics_id.h"

namespace rf {

struct ShapeHit {
  ShapeId shape;
  uint64_t owner = 0;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  float fraction = 0;
};

}  // namespace rf
