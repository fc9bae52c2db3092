/*
 * Builds win maps by hand, passes them through FairnessGates::Failures and compares the Summary
 * text, so a missed gate and an extra one both show. A map holds a letter for each timing shift,
 * with W for a win and X for a crashed run, and a short row for the start tap. A stars map with
 * nothing set fails no gate.
 */
#include "app/verify/fairness_gates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

// A map with `early` wins before and `late` after the shipped one, `fill` beyond them.
WinMap MapOf(int early, int late, bool stars = false, char fill = 'L', const std::string& start = "WWWWWWW") {
  WinMap map(stars);
  for (int s = -WinMap::kReach; s <= WinMap::kReach; ++s) map.Set(s, s >= -early && s <= late ? 'W' : fill);
  for (size_t i = 0; i < start.size(); ++i) map.SetStart(static_cast<int>(i) - WinMap::kStartReach, start[i]);
  return map;
}

WinMap With(WinMap map, int shift, char outcome) {
  map.Set(shift, outcome);
  return map;
}

TEST(FairnessGatesTest, NamesEachGateAMapFails) {
  struct Case {
    std::string name;
    int chapter;
    WinMap plain, stars;
    std::string summary;
  };
  // MapOf(5, 5) wins at 5 + 1 + 5 = 11 shifts, too few for chapter 1 but enough for chapter 2.
  // MapOf(2, 12) is 15 wide with only 2 on its early side. A win at 12 after a window ending at 10
  // makes 11 a hole. Crashes count even at 25, beyond the ±20 searched for holes.
  const std::vector<Case> cases = {
      {"wide windows pass", 1, MapOf(10, 10), MapOf(5, 5, true), "ok"},
      {"a level without a stars script", 2, MapOf(5, 5), WinMap(true), "ok"},
      {"chapter 1 asks for more than later chapters", 1, MapOf(5, 5), WinMap(true), "window 11 < 15"},
      {"the shipped timing near an edge", 2, MapOf(2, 12), WinMap(true), "margins 2/12 < 3"},
      {"a hole near the window", 2, With(MapOf(10, 10), 12, 'W'), WinMap(true), "1 hole within ±20"},
      {"the start tap", 2, MapOf(10, 10, false, 'L', "WWWWWWL"), WinMap(true), "start tap WWW[W]WWL"},
      {"a crashed run far outside the window", 2, With(MapOf(10, 10), 25, 'X'), WinMap(true), "1 run crashed"},
      {"crashed runs of the stars map", 2, MapOf(10, 10), With(With(MapOf(5, 5, true), -29, 'X'), 29, 'X'),
       "3★ 2 runs crashed"},
      {"a crashed start-tap run", 2, MapOf(10, 10, false, 'L', "WWWWWWX"), WinMap(true),
       "1 run crashed, start tap WWW[W]WWX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FairnessGates::Summary(FairnessGates::Failures(c.chapter, c.plain, c.stars)), c.summary);
  }
}

}  // namespace
}  // namespace rf::test
