#pragma once
// A box of a size in the object's local space, turned and scaled with the object.
#include "physics3d/collider3d.h"

namespace rf {

class BoxCollider3D : public Collider3D {
  RF_CLASS(BoxCollider3D, Collider3D)

 public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) { _size = size; }

  std::optional<RaycastHit3D> Raycast(const Ray3D& ray, float maxDistance) const override;

 private:
  Vector3 _size{1, 1, 1};
};

}  // namespace rf
