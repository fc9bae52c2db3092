#pragma once
// Marks a trigger collider whose touch kills the target weight; the weight acts on it.
#include "kernel/behaviour.h"

namespace rf {

class DeathObject : public Behaviour {
  RF_CLASS(DeathObject, Behaviour)

 public:
  DeathObject() = default;
};

}  // namespace rf
