#pragma once
// Base of the pieces that follow a level's play, from the player's start tap to the
// level's finish: the container subscribes both handlers for each of them.
#include "core/injected_mono.h"
#include "flow/on_start_level.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class LevelPlayMono : public InjectedMono {
  RF_CLASS(LevelPlayMono, InjectedMono)

 protected:
  LevelPlayMono() = default;

  virtual void OnStart(OnStartLevel /*obj*/) {}
  virtual void OnFinishLevel(FinishSignal /*obj*/) {}
};

}  // namespace rf
