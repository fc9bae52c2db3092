/*
 * Takes the smaller of the two ratios so that both sides fit: 540x960 in 1080x1080 gives scale
 * 1.125 and offset (236.25, 0). A size of zero or less keeps scale 1.
 */
#include "render/letterbox.h"

#include <algorithm>

namespace rf {

Letterbox Letterbox::Fit(Vector2 design, Vector2 output) {
  Letterbox box;
  box.design = design;
  box.output = output;
  if (design.x <= 0 || design.y <= 0 || output.x <= 0 || output.y <= 0) return box;
  box.scale = std::min(output.x / design.x, output.y / design.y);
  box.offset = (output - design * box.scale) * 0.5f;
  return box;
}

}  // namespace rf
