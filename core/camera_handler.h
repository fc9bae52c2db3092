#pragma once
// The scene's camera as a single instance, for the components that need to hand it on.
#include "core/single_mono.h"
#include "kernel/camera.h"

namespace rf {

class CameraHandler : public SingleMono {
  RF_CLASS(CameraHandler, SingleMono)

 public:
  CameraHandler() = default;

  Ref<rf::Camera> Camera;  // Get: the camera on this object
};

}  // namespace rf
