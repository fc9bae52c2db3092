#pragma once
// How far a world point lies from a collider's shape (0 inside it), for boxes and
// circles; other shapes count from their object's position.
#include "base/math_types.h"

namespace rf {

class CircleCollider;
class Collider;

// A circle collider's radius in world units, its object's scale included.
float WorldRadius(const CircleCollider& circle);

// The point of the collider's shape nearest to `point`, in world units.
Vector3 NearestPointOf(const Collider& collider, Vector3 point);

}  // namespace rf
