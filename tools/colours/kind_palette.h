#pragma once
// The colour a kind of thing shows on a screenshot. Within a thing's screen box the
// pixels near the background (CIE76 below kBackgroundDistance from the commonest colour
// of their row) are left out; the rest fall into buckets of similar colour, and the
// thing's colour is the bucket with the most pixels times distance from the background:
// the body that stands out, not a small highlight (the eyes, a glint) nor a faint fill.
// Pixels inside the boxes in `cut` (smaller things in front of or inside this one: a
// star in a bubble's box) are left out too.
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
  // The thing's colour in the box, or none where nothing in it stands out.
  static std::optional<Rgb> Signature(const Bitmap& picture, const Box& box, const std::vector<Rgb>& rows,
                                      const std::vector<Box>& cut = {});
  // For each spot, the boxes of the smaller spots that overlap it.
  static std::vector<std::vector<Box>> Cuts(const std::vector<Spot>& spots);
};

}  // namespace rf::colours
