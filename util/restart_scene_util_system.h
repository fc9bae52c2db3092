#pragma once
// A system component with no fields and no steps of its own; levels place it where a
// restart tool is expected.
#include "kernel/behaviour.h"

namespace rf {

class RestartSceneUtilSystem : public Behaviour {
  RF_CLASS(RestartSceneUtilSystem, Behaviour)
};

}  // namespace rf
