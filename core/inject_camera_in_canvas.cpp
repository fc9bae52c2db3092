/*
 * Gives a canvas the scene's camera once, in OnSyncStart, when both marked fields have been
 * through injection. Without a canvas or a camera it logs an error and returns before touching the
 * canvas.
 */
#include "core/inject_camera_in_canvas.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(InjectCameraInCanvas, "InjectCameraInCanvas") {
  d.In("_cameraHandler", &InjectCameraInCanvas::_cameraHandler);
  d.Get("_canvas", &InjectCameraInCanvas::_canvas);
}

void InjectCameraInCanvas::OnSyncStart() {
  if (!_canvas) {
    Log::Error(fmt::format("InjectCameraInCanvas on \"{}\" has no canvas on its object.", GetObject().Name()));
    return;
  }
  rf::Camera* camera = nullptr;
  // The handler's own field is preferred; when still empty, the camera is looked up on the
  // handler's object.
  if (CameraHandler* handler = _cameraHandler.Get()) {
    // A handler later in the scene is not injected yet; its Get field will hold this camera.
    camera = handler->Camera ? handler->Camera.Get() : handler->GetComponent<rf::Camera>();
  }
  if (!camera) {
    Log::Error(
        fmt::format("InjectCameraInCanvas on \"{}\" found no CameraHandler with a camera in the scene; "
                    "its canvas keeps the camera it had.",
                    GetObject().Name()));
    return;
  }
  _canvas->SetWorldCamera(camera);
}

}  // namespace rf
