#pragma once
// A capsule: a cylinder with round ends along one local axis. Its height counts the ends
// and is never less than twice the radius. The transform's scale along the axis applies
// to the height, the larger of the other two to the radius.
#include "physics3d/collider3d.h"

namespace rf {

class CapsuleCollider3D : public Collider3D {
  RF_CLASS(CapsuleCollider3D, Collider3D)

 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  Axis Direction() const { return _direction; }
  void SetDirection(Axis axis) { _direction = axis; }

  // The local unit vector of the capsule's axis.
  Vector3 LocalAxis() const;
  // The two centres of the round ends, and the radius, in world space.
  void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

  std::optional<RaycastHit3D> Raycast(const Ray3D& ray, float maxDistance) const override;

 private:
  float _radius = 0.5f;
  float _height = 2;
  Axis _direction = Axis::Y;
};

}  // namespace rf
