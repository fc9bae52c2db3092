/*
 * Asks the engine for a screenshot when F12 is pressed, under a path made from the data folder and
 * the frame count.
 */
#include "util/capture_screen_shot.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(CaptureScreenShot, "CaptureScreenShot") {}

void CaptureScreenShot::OnFrame() {
  if (!GetInput().KeyPressed("f12")) return;
  // Frame 42 gives shot-000042.png.
  std::string path =
      fmt::format("{}/screenshots/shot-{:06}.png", GetEngine().Options().dataDir, GetTime().FrameCount());
  GetEngine().RequestScreenshot(path);
  Log::Info("Screenshot: " + path);
}

}  // namespace rf
