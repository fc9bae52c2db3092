/*
 * Turns a view rectangle and a depth range into six planes and tests points and boxes against
 * them; one plane with the whole shape on its outer side is enough to end a test with false.
 */
#include "kernel/frustum.h"

#include "kernel/camera.h"
#include "kernel/transform.h"

namespace rf {

Frustum Frustum::Orthographic(Vector3 center, float width, float height, float nearDepth, float farDepth) {
  const float halfW = width * 0.5f, halfH = height * 0.5f;
  Frustum f;
  // With center.x 3 and width 4 the distance is -(3 - 2) = -1: x = 1 lies on the plane, x = 0 is 1
  // outside.
  f.planes[0] = {{1, 0, 0}, -(center.x - halfW)};
  f.planes[1] = {{-1, 0, 0}, center.x + halfW};
  f.planes[2] = {{0, 1, 0}, -(center.y - halfH)};
  f.planes[3] = {{0, -1, 0}, center.y + halfH};
  f.planes[4] = {{0, 0, 1}, -(center.z + nearDepth)};
  f.planes[5] = {{0, 0, -1}, center.z + farDepth};
  return f;
}

Frustum Frustum::FromCamera(const Camera& camera) {
  const Vector2 view = camera.ViewSize();
  // The camera's rotation is not read: the planes stay along the world axes.
  return Orthographic(camera.GetTransform().Position(), view.x, view.y, -kDrawDepth, kDrawDepth);
}

bool Frustum::IntersectsBox(Vector3 min, Vector3 max) const {
  for (const Plane& plane : planes) {
    // The corner farthest along the plane's normal: when even it is outside, all are.
    const Vector3 farthest{plane.normal.x >= 0 ? max.x : min.x, plane.normal.y >= 0 ? max.y : min.y,
                           plane.normal.z >= 0 ? max.z : min.z};
    if (plane.SignedDistance(farthest) < 0) return false;
  }
  return true;
}

bool Frustum::Contains(Vector3 point) const {
  for (const Plane& plane : planes) {
    if (plane.SignedDistance(point) < 0) return false;
  }
  return true;
}

}  // namespace rf
