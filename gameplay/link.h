#pragma once
// One link of a rope: remembers the rope that generated it, so a cut can find the
// weight's joint to that whole rope.
#include "kernel/behaviour.h"

namespace rf {

class Rope;

class Link : public Behaviour {
  RF_CLASS(Link, Behaviour)

 public:
  Ref<::rf::Rope> Rope;
};

}  // namespace rf
