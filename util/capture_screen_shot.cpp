#include "util/capture_screen_shot.h"

#include "platform/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(CaptureScreenShot, "CaptureScreenShot") {}

}  // namespace rf
