#pragma once
// A debug tool: F12 saves the current frame as a PNG in the data folder's screenshots/
// folder (frame number in the name). Does nothing where no renderer draws.
#include "kernel/behaviour.h"

namespace rf {

class CaptureScreenShot : public Behaviour {
  RF_CLASS(CaptureScreenShot, Behaviour)

 protected:
  void OnFrame() override;
};

}  // namespace rf
