#pragma once
// Moves its own object by the keys that the injected InputSystem read.
#include "core/injected_mono.h"
#include "samples/injection/input_system.h"

namespace rf {

class PlayerController : public InjectedMono {
  RF_CLASS(PlayerController, InjectedMono)

 protected:
  void OnFrame() override;

 private:
  Ref<InputSystem> _inputSystem;
};

}  // namespace rf
