#pragma once
// The swipe cut a link of a rope: what the player should feel.
#include "core/signals/i_signal.h"

namespace rf {

struct RopeCut : ISignal {};

}  // namespace rf
