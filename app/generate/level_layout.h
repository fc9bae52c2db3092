#pragma once
// One random level of the game's own kinds (assets/templates): a target weight on one to
// three ropes under the top, a cup below, and by difficulty a wrong cup, spikes or a
// bouncing platform in the way, three stars on the way down and a floor that ends a miss.
// Every number lies on the 0.1 grid, so the file's text is the same on every build.
#include <nlohmann/json.hpp>

#include "app/generate/level_random.h"

namespace rf {

class LevelLayout {
 public:
  static constexpr double kLinkLength = 0.35;  // world units between two links

  // difficulty: about the figure the level should reach (README "Difficulty").
  static nlohmann::json Make(LevelRandom& random, double difficulty);

 private:
  static nlohmann::json Frame();
  static nlohmann::json Rope(int n, double x, double y, double weightX, double weightY, int slack);
  static nlohmann::json At(const char* templatePath, double x, double y, const char* name = nullptr);
};

}  // namespace rf
