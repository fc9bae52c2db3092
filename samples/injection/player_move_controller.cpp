/*
 * Polls the injected InputSystem each frame and turns held keys into calls on the injected
 * PlayerSingle, doing nothing while either is missing.
 */
#include "samples/injection/player_move_controller.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(PlayerMoveController, "PlayerMoveController") {
  d.In("_inputSystem", &PlayerMoveController::_inputSystem);
  d.In("_player", &PlayerMoveController::_player);
}

void PlayerMoveController::OnFrame() {
  const InputData* input = _inputSystem ? _inputSystem->GetInputData() : nullptr;
  PlayerSingle* player = _player.Get();
  if (!input || !player) return;
  // Separate ifs, not a chain: up and right held together make two steps, a diagonal.
  if (input->IsUp()) player->MoveUp();
  if (input->IsDown()) player->MoveDown();
  if (input->IsLeft()) player->MoveLeft();
  if (input->IsRight()) player->MoveRight();
}

}  // namespace rf
