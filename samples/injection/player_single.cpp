/*
 * Turns each direction call into one step of this object, scaled by the frame's time delta. Calls
 * add up: with a delta of 0.02, MoveUp and then MoveRight shift it by (0.02, 0.02, 0).
 */
#include "samples/injection/player_single.h"

#include "kernel/class_builder.h"
#include "samples/sample_movement.h"

namespace rf {

RF_DEFINE_CLASS(PlayerSingle, "PlayerSingle") {}

void PlayerSingle::MoveRight() { SampleMovement::Step(GetTransform(), SampleMovement::kRight, GetTime().Delta()); }
void PlayerSingle::MoveLeft() { SampleMovement::Step(GetTransform(), SampleMovement::kLeft, GetTime().Delta()); }
void PlayerSingle::MoveUp() { SampleMovement::Step(GetTransform(), SampleMovement::kUp, GetTime().Delta()); }
void PlayerSingle::MoveDown() { SampleMovement::Step(GetTransform(), SampleMovement::kDown, GetTime().Delta()); }

}  // namespace rf
