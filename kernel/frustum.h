#pragma once
// The six planes of what a camera sees, and the box test renderers use to ask whether
// a camera sees them.
#include <array>

#include "base/math_types.h"

namespace rf {

class Camera;

struct Plane {
  Vector3 normal{0, 0, 1};  // unit length, towards the inside
  float distance = 0;       // a point p is inside when dot(normal, p) + distance >= 0
  float SignedDistance(Vector3 p) const { return glm::dot(normal, p) + distance; }
};

class Frustum {
 public:
  // Sides, then near and far: left, right, bottom, top, near, far.
  std::array<Plane, 6> planes;

  // An orthographic view centred on center, looking towards +z, of the given width and
  // height, from near to far along z (offsets from center.z).
  static Frustum Orthographic(Vector3 center, float width, float height, float nearDepth, float farDepth);
  // The main view of a camera: its view rectangle sideways. The drawing does not clip
  // depth, so the depth planes lie as far as the world reaches.
  static Frustum FromCamera(const Camera& camera);

  static constexpr float kDrawDepth = 1e6f;

  // True when the box from min to max lies inside the six planes or across any of them.
  bool IntersectsBox(Vector3 min, Vector3 max) const;
  bool Contains(Vector3 point) const;
};

}  // namespace rf
