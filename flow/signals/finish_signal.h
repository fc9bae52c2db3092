#pragma once
// The outcome of a level: fired by the finish objects, the target weight and the death
// zones; the finish flow acts on the first one a scene sees.
#include <cstdint>

#include "core/signals/i_signal.h"

namespace rf {

struct FinishSignal : ISignal {
  bool IsWin = false;
  int32_t AmountOfPoints = 0;
  bool ShowPoints = false;
};

}  // namespace rf
