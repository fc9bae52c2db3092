/*
 * Polls the injected InputSystem each frame and hands its flags to SampleMovement::Move; without
 * the system, or before it has made its InputData, the object stays put.
 */
#include "samples/injection/player_controller.h"

#include "kernel/class_builder.h"
#include "samples/sample_movement.h"

namespace rf {

RF_DEFINE_CLASS(PlayerController, "PlayerController") { d.In("_inputSystem", &PlayerController::_inputSystem); }

void PlayerController::OnFrame() {
  const InputData* input = _inputSystem ? _inputSystem->GetInputData() : nullptr;
  if (!input) return;
  // The flags are filled by position: up, down, left, right.
  SampleMovement::Move(GetTransform(), {input->IsUp(), input->IsDown(), input->IsLeft(), input->IsRight()},
                       GetTime().Delta());
}

}  // namespace rf
