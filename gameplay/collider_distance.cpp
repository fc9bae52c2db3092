/*
 * Finds the nearest point by shape: boxes are solved in their own frame, circles in world space,
 * and other colliders answer with their position.
 */
#include "gameplay/collider_distance.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "kernel/physics/collider.h"
#include "kernel/transform.h"

namespace rf {

float WorldRadius(const CircleCollider& circle) {
  const Vector3 scale = glm::abs(circle.GetTransform().LossyScale());
  // The larger axis counts: radius 0.5 at scale (2, -3) gives 1.5.
  return circle.Radius() * std::max(scale.x, scale.y);
}

Vector3 NearestPointOf(const Collider& collider, Vector3 point) {
  const Transform& transform = collider.GetTransform();
  const Vector3 offset(collider.Offset(), 0);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // In the box's own frame, where it is upright: clamp to its half size.
    const Vector3 half(box->Size() * 0.5f, 0);
    // Taking the offset away puts the box's centre at the origin for the clamp; it is added back
    // before returning to world space.
    Vector3 local = transform.InverseTransformPoint(point) - offset;
    local = glm::clamp(local, -half, half);
    local.z = 0;
    return transform.TransformPoint(local + offset);
  }
  if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
    const float radius = WorldRadius(*circle);
    const Vector3 centre = transform.TransformPoint(offset);
    const Vector3 away = point - centre;
    const float length = glm::length(Vector2(away));
    // A point inside is its own nearest point; returning here also avoids dividing by a zero
    // length at the centre.
    if (length <= radius) return point;
    // With radius 1 and away (3, 4), length is 5 and the result lies (0.6, 0.8) from the centre.
    return centre + away * (radius / length);
  }
  return transform.Position();
}

}  // namespace rf
