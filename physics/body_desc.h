#pragma once
// What a new body starts as. Its other settings are set on the body once made.
#include "base/math_types.h"

namespace rf {

enum class BodyKind { Dynamic, Kinematic, Static };

struct BodyDesc {
  BodyKind kind = BodyKind::Static;
  Vector2 position{0, 0};
  float angle = 0;  // radians
};

}  // namespace rf
