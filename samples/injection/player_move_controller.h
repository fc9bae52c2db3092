#pragma once
// Moves the scene's PlayerSingle, not its own object, by the keys InputSystem read.
#include "core/injected_mono.h"
#include "samples/injection/input_system.h"
#include "samples/injection/player_single.h"

namespace rf {

class PlayerMoveController : public InjectedMono {
  RF_CLASS(PlayerMoveController, InjectedMono)

 protected:
  void OnFrame() override;

 private:
  Ref<InputSystem> _inputSystem;
  Ref<PlayerSingle> _player;
};

}  // namespace rf
