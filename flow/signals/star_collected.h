#pragma once
// A star of the level was collected by the target weight, at this world position.
#include "base/math_types.h"
#include "core/signals/i_signal.h"

namespace rf {

struct StarCollected : ISignal {
  Vector3 Pos{0, 0, 0};
};

}  // namespace rf
