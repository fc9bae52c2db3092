/*
 * Registers the fields of the 3D colliders and answers ray casts for the sphere, the capsule and
 * the box. Each Raycast places its shape with the object's current transform, lets RayShapes find
 * the entry, and hands that to ToHit to build the world-space hit. Sphere and capsule are carried
 * into world space, while for the box the ray is carried into local space, where the box is
 * axis-aligned. Nothing is cached, so a changed transform or field counts from the next cast.
 */
#include "physics3d/collider3d.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "kernel/class_builder.h"
#include "physics3d/box_collider3d.h"
#include "physics3d/capsule_collider3d.h"
#include "physics3d/ray_shapes.h"
#include "physics3d/sphere_collider3d.h"

namespace rf {

RF_DEFINE_CLASS(Collider3D, "Collider3D") {
  d.Field("_center", &Collider3D::_center);
  d.Field("_isTrigger", &Collider3D::_isTrigger);
}

RF_DEFINE_CLASS(SphereCollider3D, "SphereCollider3D") { d.Field("_radius", &SphereCollider3D::_radius); }

RF_DEFINE_CLASS(CapsuleCollider3D, "CapsuleCollider3D") {
  d.Field("_radius", &CapsuleCollider3D::_radius);
  d.Field("_height", &CapsuleCollider3D::_height);
  d.Field("_direction", &CapsuleCollider3D::_direction);
}

RF_DEFINE_CLASS(BoxCollider3D, "BoxCollider3D") { d.Field("_size", &BoxCollider3D::_size); }

namespace {

Vector3 AbsScale(const Transform& transform) { return glm::abs(transform.LossyScale()); }

// Takes the world ray, so the entry's distance must be in that ray's units and its normal already
// in world space. The hit holds a mutable pointer, hence the const_cast.
std::optional<RaycastHit3D> ToHit(const Collider3D& collider, const Ray3D& ray,
                                  const std::optional<RayShapes::Entry>& entry) {
  if (!entry) return std::nullopt;
  return RaycastHit3D{const_cast<Collider3D*>(&collider), ray.origin + ray.direction * entry->distance, entry->normal,
                      entry->distance};
}

}  // namespace

// ---- sphere ----------------------------------------------------------------------

Vector3 SphereCollider3D::WorldCenter() const { return GetTransform().TransformPoint(Center()); }

// Scales are made positive first, so mirroring cannot give a negative radius: 0.5 under scale (1,
// -3, 2) becomes 1.5.
float SphereCollider3D::WorldRadius() const {
  const Vector3 s = AbsScale(GetTransform());
  return _radius * std::max({s.x, s.y, s.z});
}

std::optional<RaycastHit3D> SphereCollider3D::Raycast(const Ray3D& ray, float maxDistance) const {
  return ToHit(*this, ray, RayShapes::Sphere(ray, WorldCenter(), WorldRadius(), maxDistance));
}

// ---- capsule ---------------------------------------------------------------------

Vector3 CapsuleCollider3D::LocalAxis() const {
  Vector3 axis{0, 0, 0};
  // The clamp keeps a value outside the enum from indexing past the vector.
  axis[std::clamp(static_cast<int>(_direction), 0, 2)] = 1;
  return axis;
}

void CapsuleCollider3D::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
  const Transform& transform = GetTransform();
  const int axis = std::clamp(static_cast<int>(_direction), 0, 2);
  const Vector3 s = AbsScale(transform);
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, s[i]);
  }
  radius = _radius * across;
  // With radius 0.5, height 2 and scale (2, 1, 1) along Y, the radius becomes 1 and the height
  // stays 2, so half is 0 and both centres coincide. Without the minimum, half could turn negative
  // and swap the ends.
  const float height = std::max(_height * s[axis], 2 * radius);
  const float half = height * 0.5f - radius;
  const Vector3 center = transform.TransformPoint(Center());
  const Vector3 worldAxis = glm::normalize(transform.Rotation() * LocalAxis());
  a = center - worldAxis * half;
  b = center + worldAxis * half;
}

std::optional<RaycastHit3D> CapsuleCollider3D::Raycast(const Ray3D& ray, float maxDistance) const {
  Vector3 a, b;
  float radius;
  WorldSegment(a, b, radius);
  return ToHit(*this, ray, RayShapes::Capsule(ray, a, b, radius, maxDistance));
}

// ---- box -------------------------------------------------------------------------

std::optional<RaycastHit3D> BoxCollider3D::Raycast(const Ray3D& ray, float maxDistance) const {
  const glm::mat4 world = GetTransform().WorldMatrix();
  const glm::mat4 toLocal = glm::inverse(world);
  // Not renormalised: the ray's parameter, and so its distances, stay those of the world.
  const Ray3D local{Vector3(toLocal * glm::vec4(ray.origin, 1)), Vector3(toLocal * glm::vec4(ray.direction, 0))};
  // A negative size would swap min and max and so turn the face normals around.
  const Vector3 half = glm::abs(_size) * 0.5f;
  auto entry = RayShapes::Box(local, Center() - half, Center() + half, maxDistance);
  // The inverse transpose keeps the normal perpendicular to its face under uneven scale, but
  // changes its length.
  if (entry) entry->normal = glm::normalize(glm::inverseTranspose(glm::mat3(world)) * entry->normal);
  return ToHit(*this, ray, entry);
}

}  // namespace rf
