#pragma once
// Makes the canvas on this object render through the camera of the scene's CameraHandler.
#include "core/camera_handler.h"
#include "core/injected_mono.h"
#include "kernel/ui/canvas.h"

namespace rf {

class InjectCameraInCanvas : public InjectedMono {
  RF_CLASS(InjectCameraInCanvas, InjectedMono)

 public:
  InjectCameraInCanvas() = default;

 protected:
  void OnSyncStart() override;

 private:
  Ref<CameraHandler> _cameraHandler;  // In
  Ref<Canvas> _canvas;                // Get
};

}  // namespace rf
