#pragma once
// The hint's ghost hand plays in this level; the level's own tutorial hand keeps out of
// its way.
#include "core/signals/i_signal.h"

namespace rf {

struct HintGhostShown : ISignal {};

}  // namespace rf
