#pragma once
// What the swipe cutter tells the rest of the level about one cut link.
#include "base/math_types.h"
#include "base/object.h"
#include "core/signals/i_signal.h"

namespace rf {

class Link;

// The weight drops its joint to the rope of this link.
struct RemoveHinge : ISignal {
  Ref<Link> joint;
};

// The first cut of a level: the tutorial hides.
struct RemoveTutorial : ISignal {};

// A burst of cut particles at Pos (z is 0).
struct TriggerCutParticle : ISignal {
  Vector3 Pos{0, 0, 0};
};

}  // namespace rf
