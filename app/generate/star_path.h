#pragma once
// Where a generated level's three stars go: on the path the weight takes in the winning
// run, between the first cut and the cup's mouth, a quarter, a half and three quarters of
// the way along it. Off that path (a cut made earlier or later) the weight misses some,
// so all three ask for the timing of the winning run, while any win stays possible.
#include <array>
#include <optional>
#include <vector>

#include "base/math_types.h"

namespace rf {

class StarPath {
 public:
  static constexpr float kShortest = 3;     // world units of path to spread three stars over
  static constexpr float kAboveCup = 1.2f;  // the path ends this high above the cup's centre

  // positions: the weight by frame (index 0 = frame 1); firstCut: the frame of the first
  // cut. None when the path is too short for three stars apart.
  static std::optional<std::array<Vector2, 3>> Along(const std::vector<Vector2>& positions, long firstCut, float cupY);
};

}  // namespace rf
