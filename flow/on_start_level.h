#pragma once
// The player tapped to start the level; fired by the start menu.
#include "core/signals/i_signal.h"

namespace rf {

struct OnStartLevel : ISignal {};

}  // namespace rf
