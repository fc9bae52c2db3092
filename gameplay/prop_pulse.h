#pragma once
// A prop's marker that breathes and turns slowly, to catch the eye: its object's scale
// swings by `_amount` either way every `_period` seconds and it turns at `_spin` degrees
// a second, in real time. Only the look; it holds still with reduced motion.
#include "kernel/behaviour.h"

namespace rf {

class PropPulse : public Behaviour {
  RF_CLASS(PropPulse, Behaviour)

 public:
  PropPulse() = default;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  float _amount = 0.05f;
  float _period = 1.2f;
  float _spin = 0;
  Vector3 _baseScale{1, 1, 1};
  float _time = 0;
};

}  // namespace rf
