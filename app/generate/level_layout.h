#pragma once
// One random level of the game's own kinds (assets/templates): a target weight on one to
// three ropes under the top, or on one and a waiting rope on the way down, a cup below,
// and by difficulty a wrong cup or spikes beside the cup, a bouncing platform, a fan at
// the side, and a floor that ends a miss; the stars come once a
// winning run shows where the weight goes (StarPath). Every number lies on the 0.1 grid,
// so the file's text is the same on every build.
#include <array>

#include <nlohmann/json.hpp>

#include "app/generate/level_random.h"
#include "base/math_types.h"

namespace rf {

class LevelLayout {
 public:
  static constexpr double kLinkLength = 0.35;  // world units between two links
  static constexpr float kCupY = -6.5f;

  // difficulty: about the figure the level should reach (README "Difficulty").
  static nlohmann::json Make(LevelRandom& random, double difficulty);
  // Three stars at these places (rounded to the grid) into a level that Make laid out.
  static void AddStars(nlohmann::json& level, const std::array<Vector2, 3>& stars);

 private:
  static nlohmann::json Frame();
  static nlohmann::json Rope(int n, double x, double y, double weightX, double weightY, int slack);
  static nlohmann::json At(const char* templatePath, double x, double y, const char* name = nullptr);
};

}  // namespace rf
