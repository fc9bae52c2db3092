/*
 * Converts between screen pixels and world units, taking the view's height from _orthographicSize
 * and its width from the screen's shape.
 */
#include "kernel/camera.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(Camera, "Camera") {
  d.Field("_orthographicSize", &Camera::_orthographicSize);
  d.Field("_background", &Camera::_background);
  d.Field("_main", &Camera::_main);
}

Vector2 Camera::ViewSize() const {
  Vector2 screen = GetEngine().ScreenSize();
  float height = _orthographicSize * 2;
  // With size 8 on a 1080 by 1920 screen the view is 9 wide and 16 high.
  return {height * screen.x / screen.y, height};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
  Vector2 size = GetEngine().ScreenSize();
  Vector2 view = ViewSize();
  Vector3 center = GetTransform().Position();
  // Subtracting 0.5 puts the screen's middle at the camera: pixel x 810 of 1080 in a view 9 wide
  // lies 0.25 * 9 = 2.25 units right of it.
  return {center.x + (screen.x / size.x - 0.5f) * view.x, center.y + (screen.y / size.y - 0.5f) * view.y, screen.z};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
  Vector2 size = GetEngine().ScreenSize();
  Vector2 view = ViewSize();
  Vector3 center = GetTransform().Position();
  return {((world.x - center.x) / view.x + 0.5f) * size.x, ((world.y - center.y) / view.y + 0.5f) * size.y, world.z};
}

}  // namespace rf
