#pragma once
// Where a generated level's three stars go: on the path the weight takes in the winning
// run. When the weight swings well away from where it starts and from where it is cut
// loose, the first star goes on that swing, so that the cut must wait for it; the others
// go on the way down from the first cut to the cup's mouth. Otherwise all three go on the
// way down, a quarter, a half and three quarters along it. A cut made earlier or later
// than the winning run's misses some, so all three ask for its timing.
#include <array>
#include <optional>
#include <vector>

#include "base/math_types.h"

namespace rf {

class StarPath {
 public:
  static constexpr float kShortest = 3;      // world units of way down to spread stars over
  static constexpr float kAboveCup = 1.2f;   // the way down ends this high above the cup's centre
  static constexpr float kSwingAway = 1.2f;  // how far a swing star lies from start and cut

  // positions: the weight by frame (index 0 = frame 1); firstCut: the frame of the first
  // cut. None when the way down is too short for the stars.
  static std::optional<std::array<Vector2, 3>> Along(const std::vector<Vector2>& positions, long firstCut, float cupY);

 private:
  // The point of `path` at this share of its length.
  static Vector2 At(const std::vector<Vector2>& path, const std::vector<float>& along, float share);
};

}  // namespace rf
