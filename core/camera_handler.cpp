/*
 * Registers CameraHandler, marking Camera to be filled from its own object.
 */
#include "core/camera_handler.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(CameraHandler, "CameraHandler") { d.Get("Camera", &CameraHandler::Camera); }

}  // namespace rf
