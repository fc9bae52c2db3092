/*
 * Moves a transform by summing independent steps: up and right held for 0.5 seconds give (0.5,
 * 0.5, 0). The sum is not normalised, so diagonals are faster.
 */
#include "samples/sample_movement.h"

#include "kernel/transform.h"

namespace rf::SampleMovement {

void Step(Transform& transform, Vector3 direction, float seconds) {
  transform.SetPosition(transform.Position() + direction * seconds);
}

void Move(Transform& transform, const MoveFlags& flags, float seconds) {
  if (flags.up) Step(transform, kUp, seconds);
  if (flags.down) Step(transform, kDown, seconds);
  if (flags.left) Step(transform, kLeft, seconds);
  if (flags.right) Step(transform, kRight, seconds);
}

}  // namespace rf::SampleMovement
