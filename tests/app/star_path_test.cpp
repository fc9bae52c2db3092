#include "app/generate/star_path.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

constexpr float kCupY = -6.5f;

// The weight at x 0 falling from y 1 by `step` a frame from frame `cut` on, still before.
std::vector<Vector2> Fall(long cut, float step, int frames) {
  std::vector<Vector2> path;
  float y = 1;
  for (int f = 1; f <= frames; ++f) {
    if (f > cut) y -= step;
    path.push_back({0, y});
  }
  return path;
}

TEST(StarPathTest, StarsGoAQuarterHalfAndThreeQuartersDownThePathFromTheCutToTheCupsMouth) {
  // From y 1 to the last point above y -5.3 (the cup's -6.5 plus 1.2): 6.2 of path.
  const auto stars = StarPath::Along(Fall(10, 0.1f, 200), 10, kCupY);
  ASSERT_TRUE(stars);
  const float wants[] = {1 - 6.2f / 4, 1 - 6.2f / 2, 1 - 6.2f * 3 / 4};
  for (size_t s = 0; s < 3; ++s) {
    EXPECT_NEAR((*stars)[s].x, 0, 1e-6);
    EXPECT_NEAR((*stars)[s].y, wants[s], 0.2) << s;
  }
}

TEST(StarPathTest, NoStarsWhenThePathIsTooShortToSpreadThem) {
  struct Case {
    const char* what;
    std::vector<Vector2> positions;
    long cut;
  };
  const std::vector<Case> cases = {
      {"no frames at all", {}, 1},
      {"the weight never moves after the cut", Fall(1000, 0.1f, 200), 10},
      {"the cut comes after the run ended", Fall(10, 0.1f, 50), 400},
      // From y 1 the cup's mouth is 6.2 below, but here the path stops 2.5 down.
      {"the run ends soon after the cut", Fall(10, 0.1f, 35), 10},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(StarPath::Along(c.positions, c.cut, kCupY)) << c.what;
  }
}

TEST(StarPathTest, ASwingFarFromTheStartAndTheCutHoldsTheFirstStarTheWayDownTheOthers) {
  // From x 0 out to x 2 and back before the cut at frame 101, then straight down.
  std::vector<Vector2> path;
  for (int f = 1; f <= 100; ++f) path.push_back({2.0f * static_cast<float>(50 - std::abs(f - 50)) / 50, 1});
  for (const Vector2& p : Fall(0, 0.1f, 150)) path.push_back(p);
  const auto stars = StarPath::Along(path, 101, kCupY);
  ASSERT_TRUE(stars);
  EXPECT_NEAR((*stars)[0].x, 2, 1e-6);
  EXPECT_NEAR((*stars)[0].y, 1, 1e-6);
  for (size_t s = 1; s < 3; ++s) {
    EXPECT_EQ((*stars)[s].x, 0);
    EXPECT_NEAR((*stars)[s].y, 0.9f - 6.2f * static_cast<float>(s) / 3, 0.2) << s;
  }
}

TEST(StarPathTest, ASwingThatStaysNearTheStartOrTheCutHoldsNoStar) {
  // Out to x 1 and back: never kSwingAway from both.
  std::vector<Vector2> path;
  for (int f = 1; f <= 100; ++f) path.push_back({static_cast<float>(50 - std::abs(f - 50)) / 50, 1});
  for (const Vector2& p : Fall(0, 0.1f, 150)) path.push_back(p);
  const auto stars = StarPath::Along(path, 101, kCupY);
  ASSERT_TRUE(stars);
  for (const Vector2& star : *stars) {
    EXPECT_EQ(star.x, 0);
    EXPECT_GT(star.y, kCupY + StarPath::kAboveCup);
  }
}

}  // namespace
}  // namespace rf::test
