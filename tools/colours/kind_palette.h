#pragma once
// The colour a kind of thing shows on a screenshot. A thing's own pixels are those that
// change when it alone is not drawn, so another thing inside or across its box (a laser
// across a waiting rope) lends it none; a pixel two things change (a star seen through
// a bubble) is the one's that changes it most. Of those, the pixels near
// the background (CIE76 below kBackgroundDistance from the commonest colour of their
// row) are left out; the rest fall into buckets of similar colour, and the thing's
// colour is the bucket with the most pixels times distance from the background: the
// body that stands out, not a small highlight (the eyes, a glint) nor a faint fill.
#include <optional>
#include <vector>

#include "render/bitmap.h"
#include "tools/colours/colour_vision.h"
#include "tools/colours/kind_finder.h"

namespace rf::colours {

class KindPalette {
 public:
  static constexpr double kBackgroundDistance = 12;

  // The picture as a viewer with that vision sees it.
  static Bitmap Simulate(const Bitmap& picture, Vision vision);
  // The commonest colour of each row, top first.
  static std::vector<Rgb> RowBackgrounds(const Bitmap& picture);
  // For each thing, the pixels of its box (y * width + x) that are its own: `without[i]`
  // is the picture drawn without thing i.
  static std::vector<std::vector<int>> OwnPixels(const Bitmap& with, const std::vector<Bitmap>& without,
                                                 const std::vector<Box>& boxes);
  // The thing's colour from its own pixels, or none where nothing of it stands out.
  static std::optional<Rgb> Signature(const Bitmap& picture, const std::vector<int>& own, const std::vector<Rgb>& rows);
};

}  // namespace rf::colours
