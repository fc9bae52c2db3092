/*
 * Registers the canvas's level-data fields and ties setting a camera to the camera mode.
 */
#include "kernel/ui/canvas.h"

#include "kernel/camera.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(Canvas, "Canvas") {
  d.Field("_renderMode", &Canvas::_renderMode);
  d.Field("_camera", &Canvas::_camera);
  d.Field("_sortingOrder", &Canvas::_sortingOrder);
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = Ref<Camera>(camera);
  // Null clears the camera but leaves the mode as it was.
  if (camera) _renderMode = CanvasMode::Camera;
}

}  // namespace rf
