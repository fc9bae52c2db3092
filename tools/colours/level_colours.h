#pragma once
// A level at its start as the player sees it: a headless run of that build index to the
// given frame (the rope still, nothing cut), its screenshot and the things on it.
#include <string>
#include <vector>

#include "render/bitmap.h"
#include "tools/colours/kind_finder.h"

namespace rf::colours {

struct LevelShot {
  std::string path;  // the scene file
  Bitmap picture;
  std::vector<Spot> spots;
};

class LevelColours {
 public:
  // Throws when the level cannot be run or its screenshot read. The run's files go in
  // a fresh folder under `scratch`, removed afterwards.
  static LevelShot Take(int buildIndex, long frame, const std::string& scratch);
};

}  // namespace rf::colours
