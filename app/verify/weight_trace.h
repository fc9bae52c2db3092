#pragma once
// For placing stars: where the target weight of a level is at every frame of a headless
// run with an input script, until the level ends.
#include <ostream>
#include <string>
#include <vector>

#include "base/math_types.h"

namespace rf {

struct WeightTrace {
  std::string outcome = "none";    // "win", "loss" or "none"
  int stars = 0;                   // collected on the way
  std::vector<Vector2> positions;  // world position by frame (index 0 = frame 1), up to the end
};

// inputPath may be empty (nothing is pressed). With `scenePath`, that scene file plays
// instead, outside the build list (buildIndex is then ignored).
WeightTrace TraceWeight(int buildIndex, const std::string& inputPath, long frames, const std::string& scenePath = "");
// One line a frame, "FRAME X Y", then "outcome OUTCOME stars K".
void PrintTrace(const WeightTrace& trace, std::ostream& out);

}  // namespace rf
