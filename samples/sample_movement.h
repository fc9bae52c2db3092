#pragma once
// The samples' movement: one world unit per second in each held direction, applied in
// the order up, down, left, right.
#include "base/math_types.h"

namespace rf {

class Transform;

struct MoveFlags {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
};

namespace SampleMovement {

inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kDown{0, -1, 0};
inline const Vector3 kLeft{-1, 0, 0};
inline const Vector3 kRight{1, 0, 0};

// Adds direction x seconds to the transform's world position.
void Step(Transform& transform, Vector3 direction, float seconds);
// One step for each set flag, up, down, left, right.
void Move(Transform& transform, const MoveFlags& flags, float seconds);

}  // namespace SampleMovement
}  // namespace rf
