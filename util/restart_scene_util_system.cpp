/*
 * Registers the component by name; the empty body adds no fields.
 */
#include "util/restart_scene_util_system.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(RestartSceneUtilSystem, "RestartSceneUtilSystem") {}

}  // namespace rf
