#pragma once
// A fan zone: every physics step it pushes each body whose collider stays in its
// trigger, once per collider, with a continuous force in world axes. While a weight is
// in its stream, its loop sound plays.
#include <cstdint>
#include <string>

#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class Ventilator : public Behaviour {
  RF_CLASS(Ventilator, Behaviour)

 public:
  Ventilator() = default;
  bool Humming() const { return _loop != 0; }
  Vector2 Direction() const { return _direction; }

 protected:
  void OnTriggerStay(Collider& other) override;
  void OnFrame() override;

 private:
  Vector2 _direction{0, 0};
  std::string _loopSound;
  double _weightSeenAt = -1;  // scaled time of the last physics step a weight was inside
  uint32_t _loop = 0;
};

}  // namespace rf
