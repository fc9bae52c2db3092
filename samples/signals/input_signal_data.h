#pragma once
// The direction keys held this frame, as a signal.
#include "core/signals/i_signal.h"

namespace rf {

struct InputSignalData : ISignal {
  bool IsUp = false;
  bool IsDown = false;
  bool IsRight = false;
  bool IsLeft = false;
};

}  // namespace rf
