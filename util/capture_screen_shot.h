#pragma once
// A debug marker with no fields and no steps. Screenshots are taken by the host (the
// headless runner's --screenshot-at, or the renderer's RequestScreenshot).
#include "platform/behaviour.h"

namespace rf {

class CaptureScreenShot : public Behaviour {
  RF_CLASS(CaptureScreenShot, Behaviour)
};

}  // namespace rf
