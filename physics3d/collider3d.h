#pragma once
// The base of the 3D colliders: a shape centred at a point of its object, placed, turned
// and scaled by the object's transform. Colliders answer ray casts; a ray that starts
// inside a collider does not report it.
#include <optional>

#include "base/math_types.h"
#include "kernel/component.h"
#include "physics3d/raycast_hit3d.h"

namespace rf {

class Collider3D : public Component {
  RF_CLASS(Collider3D, Component)

 public:
  // The shape's centre in the object's local space.
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) { _center = center; }
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger) { _isTrigger = trigger; }

  // The nearest point where the ray enters the shape, within maxDistance.
  virtual std::optional<RaycastHit3D> Raycast(const Ray3D& ray, float maxDistance) const = 0;

 protected:
  Collider3D() = default;

 private:
  Vector3 _center{0, 0, 0};
  bool _isTrigger = false;
};

}  // namespace rf
