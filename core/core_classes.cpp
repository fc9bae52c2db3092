/*
 * Adds four component classes to the given registry; their bases InjectedMono and SingleMono are
 * not added here.
 */
#include "core/core_classes.h"

#include "core/camera_handler.h"
#include "core/inject_camera_in_canvas.h"
#include "core/mono_di.h"
#include "core/wait_system.h"

namespace rf {

void RegisterCoreClasses(ClassRegistry& registry) {
  registry.Add<MonoDI>();
  registry.Add<WaitSystem>();
  registry.Add<CameraHandler>();
  registry.Add<InjectCameraInCanvas>();
}

}  // namespace rf
