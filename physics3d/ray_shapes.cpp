/*
 * Solves for the first point where a ray enters a sphere, a capsule or a box. Sphere and the
 * capsule's side share EnterQuadric, and Capsule calls Sphere for its round ends. Box instead
 * narrows an interval of the ray axis by axis.
 */
#include "physics3d/ray_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rf::RayShapes {
namespace {

constexpr float kParallel = 1e-12f;

// The smaller root t >= 0 of |o + t d|^2 = r^2 for an origin outside, or none.
std::optional<float> EnterQuadric(float a, float halfB, float c) {
  // Here the ray does not move across the shape, as when it runs along a capsule's axis; the
  // capsule's ends must then supply the hit.
  if (a < kParallel) return std::nullopt;
  const float discriminant = halfB * halfB - a * c;
  if (discriminant < 0) return std::nullopt;
  const float t = (-halfB - std::sqrt(discriminant)) / a;
  // For an origin outside, both roots have the same sign, so a negative smaller root means the
  // shape lies behind.
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace

std::optional<Entry> Sphere(const Ray3D& ray, Vector3 center, float radius, float maxDistance) {
  const Vector3 oc = ray.origin - center;
  const float c = glm::dot(oc, oc) - radius * radius;
  if (c <= 0) return std::nullopt;  // starts inside or on the surface
  auto t = EnterQuadric(glm::dot(ray.direction, ray.direction), glm::dot(oc, ray.direction), c);
  if (!t || *t > maxDistance) return std::nullopt;
  return Entry{*t, glm::normalize(oc + ray.direction * *t)};
}

std::optional<Entry> Capsule(const Ray3D& ray, Vector3 a, Vector3 b, float radius, float maxDistance) {
  const Vector3 ab = b - a;
  const float length = glm::length(ab);
  if (length < 1e-6f) return Sphere(ray, a, radius, maxDistance);
  const Vector3 axis = ab / length;

  // Starting inside: the distance to the segment is within the radius.
  const Vector3 ao = ray.origin - a;
  const float along = std::clamp(glm::dot(ao, axis), 0.0f, length);
  if (glm::length(ao - axis * along) <= radius) return std::nullopt;

  std::optional<Entry> best;
  auto keep = [&](const std::optional<Entry>& e) {
    if (e && (!best || e->distance < best->distance)) best = e;
  };
  // The side: the ray's parts across the axis meet a circle of the radius.
  const Vector3 oPerp = ao - axis * glm::dot(ao, axis);
  const Vector3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
  if (auto t = EnterQuadric(glm::dot(dPerp, dPerp), glm::dot(oPerp, dPerp), glm::dot(oPerp, oPerp) - radius * radius)) {
    // The quadric describes an endless cylinder, so the hit counts just where it falls between a
    // and b.
    const float s = glm::dot(ao + ray.direction * *t, axis);
    if (s >= 0 && s <= length && *t <= maxDistance) keep(Entry{*t, glm::normalize(oPerp + dPerp * *t)});
  }
  // Whole spheres will do: the origin is outside the capsule, so a ray meets the side before any
  // part of a sphere buried within it, and keep takes the nearer.
  keep(Sphere(ray, a, radius, maxDistance));
  keep(Sphere(ray, b, radius, maxDistance));
  return best;
}

// Keeps the latest entry and earliest exit over the three pairs of faces. From (0, 0, -3) along +Z
// into a box from -1 to 1, X and Y are parallel and within bounds, and Z gives 2 and 4: distance
// 2, normal (0, 0, -1).
std::optional<Entry> Box(const Ray3D& ray, Vector3 min, Vector3 max, float maxDistance) {
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  float nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i];
    if (std::fabs(d) < kParallel) {
      if (o < min[i] || o > max[i]) return std::nullopt;
      continue;
    }
    float t1 = (min[i] - o) / d, t2 = (max[i] - o) / d;
    float sign = -1;  // entering through the min face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    // On a tie the earlier axis keeps the normal, so a hit exactly on an edge gives one face.
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  if (nearAxis < 0 || tNear <= 0 || tNear > maxDistance) return std::nullopt;  // inside, or behind
  Vector3 normal{0, 0, 0};
  normal[nearAxis] = nearSign;
  return Entry{tNear, normal};
}

}  // namespace rf::RayShapes
