#include "physics3d/collider_extension_methods.h"

#include <algorithm>
#include <cmath>

#include "kernel/engine.h"
#include "physics3d/capsule_collider3d.h"
#include "physics3d/physics3d.h"
#include "physics3d/sphere_collider3d.h"

namespace rf::ColliderExtensionMethods {
namespace {

constexpr float kLift = 0.01f;       // the ray starts this far above the lowest point
constexpr float kReach = 5.0f;       // radii the ray may travel
constexpr float kTolerance = 0.02f;  // a gap the collider still counts as standing on
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

// The angle in degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(Vector3 a, Vector3 b) {
  const double lengths = static_cast<double>(glm::length(a)) * glm::length(b);
  if (lengths < 1e-15) return 0;
  const double cosine = std::clamp(static_cast<double>(glm::dot(a, b)) / lengths, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine)) * kDegreesPerRadian;
}

// localBottom: the lowest point of the shape in its object's local space.
bool Grounded(const Component& collider, Vector3 localBottom, float radius, float slopeLimit) {
  const Transform& transform = collider.GetTransform();
  const glm::mat4 world = transform.WorldMatrix();
  const Vector3 bottom = Vector3(world * glm::vec4(localBottom, 1));
  const float scaledRadius = glm::length(Vector3(world * glm::vec4(radius, 0, 0, 0)));
  const Vector3 up = transform.Rotation() * Vector3(0, 1, 0);

  auto hit = Physics3D::Raycast(collider.GetEngine(), bottom + up * kLift, -up, kReach * scaledRadius);
  if (!hit) return false;
  const float angle = AngleBetween(hit->normal, up);
  if (angle >= slopeLimit) return false;
  return hit->distance < scaledRadius / std::cos(angle * kRadiansPerDegree) - scaledRadius + kTolerance;
}

}  // namespace

bool IsGrounded(const CapsuleCollider3D& collider, float slopeLimit) {
  const float radius = collider.Radius();
  const float height = std::max(collider.Height(), 2 * radius);
  return Grounded(collider, collider.Center() - Vector3(0, 1, 0) * height * 0.5f, radius, slopeLimit);
}

bool IsGrounded(const SphereCollider3D& collider, float slopeLimit) {
  const float radius = collider.Radius();
  return Grounded(collider, collider.Center() - Vector3(0, 1, 0) * radius, radius, slopeLimit);
}

}  // namespace rf::ColliderExtensionMethods
