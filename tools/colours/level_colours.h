#pragma once
// A level at its start as the player sees it: a headless run of that build index to the
// given frame (the rope still, nothing cut), its picture, the things on it and each
// thing's own pixels (found by drawing the picture again without that thing).
#include <string>
#include <vector>

#include "render/bitmap.h"
#include "tools/colours/kind_finder.h"

namespace rf::colours {

struct LevelShot {
  std::string path;  // the scene file
  Bitmap picture;
  std::vector<Spot> spots;
  std::vector<std::vector<int>> own;  // for each spot, KindPalette::OwnPixels
};

class LevelColours {
 public:
  // Throws when the level cannot be run or drawn. The run's files go in a fresh folder
  // under `scratch`, removed afterwards.
  static LevelShot Take(int buildIndex, long frame, const std::string& scratch);
};

}  // namespace rf::colours
