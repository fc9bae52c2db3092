#pragma once
// A debug control of the global time scale. Tools call OnValueChangedCallback when they
// change timeScale (0 to 1); level data may bind it to a button. Nothing calls it in play.
#include "kernel/behaviour.h"

namespace rf {

class TimeScaler : public Behaviour {
  RF_CLASS(TimeScaler, Behaviour)

 public:
  float timeScale = 1.0f;

 private:
  // Sets the global time scale to timeScale.
  void OnValueChangedCallback();
};

}  // namespace rf
