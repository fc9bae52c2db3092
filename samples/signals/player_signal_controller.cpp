/*
 * Subscribes OnInputData to the signal and moves one step for each one received, so without a
 * signal the object stands still.
 */
#include "samples/signals/player_signal_controller.h"

#include "kernel/class_builder.h"
#include "samples/sample_movement.h"

namespace rf {

RF_DEFINE_CLASS(PlayerSignalController, "PlayerSignalController") {
  d.Sub("OnInputData", &PlayerSignalController::OnInputData);
}

void PlayerSignalController::OnInputData(InputSignalData obj) {
  SampleMovement::Move(GetTransform(), {obj.IsUp, obj.IsDown, obj.IsLeft, obj.IsRight}, GetTime().Delta());
}

}  // namespace rf
