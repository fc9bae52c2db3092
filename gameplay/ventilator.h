#pragma once
// A fan zone: every physics step it pushes each body whose collider stays in its
// trigger, once per collider, with a continuous force in world axes.
#include "platform/behaviour.h"
#include "base/math_types.h"

namespace rf {

class Ventilator : public Behaviour {
  RF_CLASS(Ventilator, Behaviour)

 public:
  Ventilator() = default;

 protected:
  void OnTriggerStay(Collider& other) override;

 private:
  Vector2 _direction{0, 0};
};

}  // namespace rf
