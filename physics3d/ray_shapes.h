#pragma once
// Where a ray first enters a sphere, a capsule or an axis-aligned box. The ray's
// direction is unit length; a ray that starts inside (or on) a shape meets nothing.
#include <optional>

#include "base/math_types.h"
#include "physics3d/raycast_hit3d.h"

namespace rf::RayShapes {

struct Entry {
  float distance = 0;
  Vector3 normal{0, 0, 0};  // unit length, away from the shape
};

std::optional<Entry> Sphere(const Ray3D& ray, Vector3 center, float radius, float maxDistance);
// The capsule of all points within radius of the segment a-b.
std::optional<Entry> Capsule(const Ray3D& ray, Vector3 a, Vector3 b, float radius, float maxDistance);
// The box from min to max. distance is in units of the ray's parameter, so a ray
// mapped into a box's space by an affine map keeps its distances when its
// direction is not renormalised.
std::optional<Entry> Box(const Ray3D& ray, Vector3 min, Vector3 max, float maxDistance);

}  // namespace rf::RayShapes
