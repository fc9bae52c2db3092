/*
 * Fills the caller's registry in one pass, the 3D physics classes first and then one Add per
 * helper component.
 */
#include "util/util_classes.h"

#include "platform/physics3d/register_physics3d_classes.h"
#include "util/basic_camera_controller.h"
#include "util/capture_screen_shot.h"
#include "util/restart_scene_util_system.h"
#include "util/round_mesh.h"
#include "util/round_mesh_v2.h"
#include "util/time_scaler.h"

namespace rf {

void RegisterUtilClasses(ClassRegistry& registry) {
  // Stays ahead of the Add calls because the helpers build on these classes.
  RegisterPhysics3DClasses(registry);
  registry.Add<RestartSceneUtilSystem>();
  registry.Add<RoundMesh>();
  registry.Add<RoundMeshV2>();
  registry.Add<BasicCameraController>();
  registry.Add<TimeScaler>();
  registry.Add<CaptureScreenShot>();
}

}  // namespace rf
