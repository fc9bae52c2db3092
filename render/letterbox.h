#pragma once
// Where the design area sits in an output of another size: scaled to fit whole, centred,
// with bars on the two sides that are left over. Design points have the origin at the
// bottom left; output pixels at the top left, as windows and images count them.
#include "base/math_types.h"

namespace rf {

struct Letterbox {
  Vector2 design{540, 960};
  Vector2 output{540, 960};
  float scale = 1;       // output pixels per design pixel
  Vector2 offset{0, 0};  // the design area's top-left corner in output pixels

  static Letterbox Fit(Vector2 design, Vector2 output);
  Vector2 ToOutput(Vector2 designPoint) const {
    return {offset.x + designPoint.x * scale, offset.y + (design.y - designPoint.y) * scale};
  }
  Vector2 ToDesign(Vector2 outputPoint) const {
    return {(outputPoint.x - offset.x) / scale, design.y - (outputPoint.y - offset.y) / scale};
  }
};

}  // namespace rf
