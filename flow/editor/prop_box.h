#pragma once
// The part of a placed prop that a press picks: a box turned about its centre, in world
// units. Its handles sit on it: the size handle at its top right corner, the turn handle
// above its top edge.
#include <cmath>

#include "base/math_types.h"

namespace rf {

struct PropBox {
  static constexpr float kTurnHandleGap = 0.6f;  // world units above the top edge

  Vector2 centre{0, 0};
  Vector2 half{0, 0};
  float degrees = 0;

  // The point in the box's own frame, unturned, about its centre.
  Vector2 ToLocal(Vector2 world) const {
    const float a = -degrees * kRadians;
    const Vector2 d = world - centre;
    return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  }
  Vector2 ToWorld(Vector2 local) const {
    const float a = degrees * kRadians;
    return centre +
           Vector2(local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a));
  }
  bool Contains(Vector2 world) const {
    const Vector2 p = ToLocal(world);
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
  }
  Vector2 SizeHandle() const { return ToWorld(half); }
  Vector2 TurnHandle() const { return ToWorld({0, half.y + kTurnHandleGap}); }

 private:
  static constexpr float kRadians = 3.14159265f / 180.0f;
};

}  // namespace rf
