#pragma once
// Makes the canvas on this object render through the camera of the scene's CameraHandler.
#include "core/camera_handler.h"
#include "core/injected_mono.h"

namespace rf {

class InjectCameraInCanvas : public InjectedMono {
  RF_CLASS(InjectCameraInCanvas, InjectedMono)

 public:
  InjectCameraInCanvas() = default;

  // The camera the canvas renders through, once injected; none without a CameraHandler.
  rf::Camera* RenderCamera() const { return _renderCamera.Get(); }

 protected:
  void OnSyncStart() override;

 private:
  Ref<CameraHandler> _cameraHandler;  // In
  Ref<rf::Camera> _renderCamera;
};

}  // namespace rf
