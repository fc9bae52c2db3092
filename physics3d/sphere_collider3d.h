#pragma once
// A sphere; the transform's largest scale applies to its radius.
#include "physics3d/collider3d.h"

namespace rf {

class SphereCollider3D : public Collider3D {
  RF_CLASS(SphereCollider3D, Collider3D)

 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  Vector3 WorldCenter() const;
  float WorldRadius() const;

  std::optional<RaycastHit3D> Raycast(const Ray3D& ray, float maxDistance) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace rf
