#pragma once
// A shape as the debug overlay draws it, in world space. Its outline is `count` points
// of the viewer's buffer from `first`; a circle instead has a centre and radius and a
// spoke out to `spokeEnd` that shows how its body is turned.
#include <cstddef>

#include "base/math_types.h"
#include "physics/body_desc.h"

namespace rf {

struct ShapeView {
  BodyKind body = BodyKind::Static;
  bool awake = false;
  bool sensor = false;
  bool circle = false;
  bool closed = true;
  Vector2 center{0, 0};
  float radius = 0;
  Vector2 spokeEnd{0, 0};
  size_t first = 0, count = 0;
};

}  // namespace rf
