/*
 * Checks that generated levels are reproducible: a fixed seed must yield fixed random numbers, the
 * same layout text and the same daily level on each run. The layout test feeds two equally seeded
 * generators to the layout maker and compares the dumped JSON, then walks that JSON for off-grid
 * numbers.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/generate/daily_level.h"
#include "app/generate/level_layout.h"
#include "app/generate/level_random.h"

namespace rf::test {
namespace {

// The numbers are ours, not the standard library's: these must never change, or every
// seed and every daily level changes with them.
TEST(LevelRandomTest, ASeedGivesTheSameNumbersEverywhere) {
  LevelRandom random(1);
  EXPECT_EQ(random.Next(), 0x910A2DEC89025CC1ull);
  EXPECT_EQ(random.Next(), 0xBEEB8DA1658EEC67ull);
  LevelRandom range(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = range.Between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
  }
}

// Recurses through arrays and object values, so a number at any depth reaches f; strings, booleans
// and nulls are passed over.
void ForEachNumber(const nlohmann::json& j, const std::function<void(double)>& f) {
  if (j.is_number()) f(j.get<double>());
  if (j.is_array() || j.is_object()) {
    for (const auto& e : j) ForEachNumber(e, f);
  }
}

TEST(LevelLayoutTest, ASeedGivesTheSameTextAndEveryNumberLiesOnTheGrid) {
  for (double difficulty : {1.0, 3.0, 5.0, 8.0}) {
    for (uint64_t seed : {1ull, 2ull, 99ull}) {
      LevelRandom a(seed), b(seed);
      const nlohmann::json level = LevelLayout::Make(a, difficulty);
      EXPECT_EQ(level.dump(1), LevelLayout::Make(b, difficulty).dump(1));
      // The grid step is 0.1, which binary floating point cannot hold exactly, so ten times the
      // value is compared with its nearest integer within a small tolerance.
      ForEachNumber(level, [](double v) { EXPECT_NEAR(v * 10, std::round(v * 10), 1e-9) << v; });
    }
  }
}

TEST(DailyLevelTest, ADateGivesItsSeedAndTheWeeksDifficulty) {
  const auto monday = DailyLevel::For("2027-01-04"), sunday = DailyLevel::For("2027-01-10");
  ASSERT_TRUE(monday && sunday);
  EXPECT_EQ(monday->difficulty, 2);
  EXPECT_EQ(sunday->difficulty, 5);
  // Consecutive dates have consecutive seeds: Sunday the 10th is six days after Monday the 4th.
  EXPECT_EQ(sunday->seed, monday->seed + 6);
  EXPECT_EQ(monday->name, "daily-2027-01-04");
  EXPECT_EQ(DailyLevel::For("2028-02-29")->name, "daily-2028-02-29");
  for (const char* bad : {"", "2027-1-04", "2027-02-30", "2027-13-01", "1969-12-31", "2027-01-04x", "20270104",
                          "2027/01/04", "-027-01-04"}) {
    EXPECT_FALSE(DailyLevel::For(bad)) << bad;
  }
}

}  // namespace
}  // namespace rf::test
