/*
 * Tests the figures by which levels are measured, mostly on hand-made data rather than played
 * games. Input scripts are parsed into strokes, which are counted, shifted and generated at
 * random. Made-up statistic rows then go through the difficulty curve, which turns each into one
 * figure and finds trends and peaks by chapter, and through the plot, whose drawn texts and
 * vertices are inspected. Level lookup is tested by itself and through the entry point that would
 * start the measuring.
 */
#include "app/verify/level_stats.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/verify/difficulty_curve.h"
#include "app/verify/difficulty_plot.h"
#include "app/verify/level_verifier.h"
#include "app/verify/random_scripts.h"
#include "app/verify/script_strokes.h"

namespace rf::test {
namespace {

// The tap that starts a level. Scripts below are appended to it, so their own strokes begin after
// frame 2.
constexpr const char* kStart = "1 press 20 20\n2 release 20 20\n";

TEST(LevelVerifierTest, FindsALevelByBuildIndexPathOrNameAndNamesWhatItCannotFind) {
  const std::vector<std::string> list = {"assets/scenes/boot.json", "assets/scenes/level_01.json",
                                         "assets/scenes/portal_1.json"};
  struct Case {
    std::string level;
    int index;  // 0: not found
  };
  // A level may be given as a build index, a full path or a bare scene name. The twenty-digit
  // number does not fit in 64 bits; it must be refused with the same runtime_error as the others,
  // since a std::out_of_range from a number parser would not be caught below.
  const std::vector<Case> cases = {
      {"2", 2}, {"assets/scenes/level_01.json", 1}, {"portal_1", 2}, {"0", 0},  // the boot scene is no level
      {"3", 0}, {"99999999999999999999", 0},        {"boot", 0},     {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    if (c.index > 0) {
      EXPECT_EQ(LevelVerifier::FindLevel(list, c.level), c.index);
      continue;
    }
    try {
      LevelVerifier::FindLevel(list, c.level);
      ADD_FAILURE() << "found a level";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "\"" + c.level + "\" is not a level of the build list (give a build index or a scene name)");
    }
  }
}

TEST(ScriptStrokesTest, CountsSwipesAndTapsAfterTheStartTap) {
  struct Case {
    std::string play;
    int swipes, taps;
    // The soonest frame the last stroke could start at, just after the stroke before it ends: 3
    // after the start tap's release at 2, or 33 after a swipe released at 32.
    long earliestLast;
  };
  // The last two cases fix the slop at its edge. Both return to where they were pressed, so the
  // farthest point decides and not the release: 14 units away is still a tap, 15 is a swipe.
  const std::vector<Case> cases = {
      {"", 0, 0, 1},
      {"30 press 100 500\n31 move 300 500\n32 release 300 500\n", 1, 0, 3},
      {"30 press 100 500\n31 release 110 501\n", 0, 1, 3},  // within the tap's slop
      {"30 press 100 500\n31 move 300 500\n32 release 300 500\n50 press 60 60\n51 release 60 60\n", 1, 1, 33},
      {"30 press 100 500\n31 move 114 500\n32 move 100 500\n33 release 100 500\n", 0, 1, 3},
      {"30 press 100 500\n31 move 115 500\n32 move 100 500\n33 release 100 500\n", 1, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    ScriptStrokes strokes(InputScript::Parse(kStart + c.play));
    EXPECT_EQ(strokes.Swipes(), c.swipes);
    EXPECT_EQ(strokes.Taps(), c.taps);
    EXPECT_EQ(strokes.EarliestLastStart(), c.earliestLast);
  }
}

TEST(ScriptStrokesTest, ShiftsOnlyTheLastStroke) {
  ScriptStrokes strokes(InputScript::Parse(std::string(kStart) +
                                           "30 press 1 2\n31 release 300 2\n80 press 5 6\n# late\n82 release 5 6\n"));
  // The last stroke moves as a whole, from 80 and 82 to 73 and 75, and keeps its length. Earlier
  // strokes stay put, and the comment line is not written out.
  EXPECT_EQ(strokes.WithLastShifted(-7),
            "1 press 20 20\n2 release 20 20\n30 press 1 2\n31 release 300 2\n73 press 5 6\n75 release 5 6\n");
}

TEST(RandomScriptsTest, TheSetIsFixedByItsSeedAndEveryScriptStartsTheLevel) {
  const auto first = RandomScripts::Make(), again = RandomScripts::Make();
  ASSERT_EQ(first.size(), static_cast<size_t>(RandomScripts::kCount));
  EXPECT_EQ(first, again);
  EXPECT_NE(first, RandomScripts::Make(RandomScripts::kCount, RandomScripts::kSeed + 1));
  int taps = 0, swipes = 0;
  for (const std::string& text : first) {
    // rfind with position 0 can match only at the beginning, which makes this a starts-with test.
    ASSERT_EQ(text.rfind(kStart, 0), 0u);
    ScriptStrokes strokes(InputScript::Parse(text));
    // At least one stroke is needed before front() is called below. Each stroke must also start
    // strictly after the one before it ends.
    ASSERT_GE(strokes.Play().size(), 1u);
    ASSERT_LE(strokes.Play().size(), 4u);
    for (size_t i = 1; i < strokes.Play().size(); ++i)
      EXPECT_GT(strokes.Play()[i].First(), strokes.Play()[i - 1].Last());
    EXPECT_GE(strokes.Play().front().First(), RandomScripts::kFirstFrame);
    taps += strokes.Taps();
    swipes += strokes.Swipes();
  }
  EXPECT_GT(taps, 0);
  EXPECT_GT(swipes, 2 * taps);  // mostly swipes
}

LevelStatRow Row(int index, int cuts, int taps, int window, double random = 0) {
  LevelStatRow row;
  row.index = index;
  // Twenty levels make a chapter: index 20 gives (20 - 1) / 20 + 1 = 1, and index 21 gives 2.
  row.chapter = (index - 1) / 20 + 1;
  row.cuts = cuts;
  row.taps = taps;
  row.window.width = window;
  row.randomWins = random;
  return row;
}

TEST(DifficultyCurveTest, TheFigureAddsStrokesAndTheWindowAndRandomWinsTakeAShare) {
  struct Case {
    LevelStatRow row;
    double figure;
  };
  // The measured cases fit (cuts + taps + 60 / window) * (1 - randomWins). For two cuts, one tap
  // and a window of 30 that is 3 + 2 = 5; for one cut, a window of 60 and a quarter of random wins
  // it is 2 * 0.75 = 1.5. A value of -1 marks something not measured and makes the figure -1 too.
  const std::vector<Case> cases = {
      {Row(1, 1, 0, 60), 2.0},        // one cut, a window of a second
      {Row(1, 1, 0, 12), 6.0},        // a fifth of a second adds five
      {Row(1, 2, 1, 30), 5.0},        // taps count as strokes
      {Row(1, 1, 0, 60, 0.25), 1.5},  // a quarter of random players win: a quarter off
      {Row(1, 1, 0, -1), -1},         // the window was not measured
      {Row(1, -1, -1, 20), -1},       // nor the strokes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    EXPECT_DOUBLE_EQ(DifficultyCurve::Of(c.row), c.figure);
  }
}

TEST(DifficultyCurveTest, EachChapterHasItsTrendAndItsPeaksWithTheRestsAfterThem) {
  // Chapter 1: figures 2, 4, 3, 5, 5, 6 (windows of 60 / (figure - 1) frames with one cut);
  // chapter 2 (build indices 21 and 22): 6, then 2.
  std::vector<LevelStatRow> rows;
  const std::vector<int> windows = {60, 20, 30, 15, 15, 12};
  for (size_t i = 0; i < windows.size(); ++i) rows.push_back(Row(static_cast<int>(i) + 1, 1, 0, windows[i]));
  rows.push_back(Row(7, 1, 0, -1));  // not measured: left out
  rows.push_back(Row(21, 1, 0, 12));
  rows.push_back(Row(22, 1, 0, 60));
  // For chapter 1 the products of the deviations from the means sum to 12.5 and the squared level
  // deviations to 17.5, hence a slope of 5/7. Level 4 counts as a peak although level 5 equals it,
  // while level 5 does not, being no harder than level 4. Level 6 is a peak with nothing after it
  // and is not called unrested. Level 21 opens its chapter and is no peak, though level 22 is
  // easier.
  const auto curves = DifficultyCurve::Chapters(rows);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].first, 1);
  EXPECT_EQ(curves[0].last, 6);
  EXPECT_NEAR(curves[0].slope, 5.0 / 7.0, 1e-9);  // least squares through (1, 2) ... (6, 6)
  EXPECT_EQ(curves[0].peaks, (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(curves[0].unrested, std::vector<int>{4}) << "level 5 is as hard as level 4";
  EXPECT_NEAR(curves[1].slope, -4.0, 1e-9);
  EXPECT_TRUE(curves[1].peaks.empty());

  std::ostringstream out;
  DifficultyCurve::Print(curves, out);
  EXPECT_EQ(out.str(),
            "chapter 1 (levels 1 to 6): trend +0.714 a level, rising; peaks 2, 4, 6; no rest after 4\n"
            "chapter 2 (levels 21 to 22): trend -4.000 a level, not rising; peaks none; an easier level follows every "
            "peak\n");
}

TEST(DifficultyPlotTest, SpansWholeChaptersAndNamesThem) {
  std::vector<LevelStatRow> rows(21);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].index = static_cast<int>(i + 1);
    rows[i].window.width = 20;
  }
  // Level 21 is the first of chapter 2, so the plot must run on to level 40, the end of that
  // chapter, and no further.
  DifficultyPlot plot(rows);
  std::vector<std::string> texts;
  for (const TextRun& t : plot.List().texts) texts.push_back(t.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "chapter 2"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "40"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "chapter 3"), texts.end());
}

TEST(DifficultyPlotTest, CrossesOutEachHoleAndEachStartTapThatChangesTheOutcome) {
  // Two levels with a window of 21 frames around the shipped timing.
  auto rows = [](const std::string& start, const std::vector<int>& holes) {
    std::vector<LevelStatRow> r(2);
    for (size_t i = 0; i < r.size(); ++i) {
      r[i].index = static_cast<int>(i + 1);
      for (int s = -WinMap::kReach; s <= WinMap::kReach; ++s) r[i].map.Set(s, std::abs(s) <= 10 ? 'W' : 'L');
      for (int s = -WinMap::kStartReach; s <= WinMap::kStartReach; ++s) r[i].map.SetStart(s, 'W');
      // Measured before the holes are put in, so both levels keep a width of 21 frames, from -10
      // to 10.
      r[i].window.width = r[i].map.Window();
    }
    // The second level: its holes beyond the window, a win after them, and its start tap.
    for (const int hole : holes) r[1].map.Set(hole, 'L');
    // A win after the losses is what makes them holes. With a hole at 11, the win set at 12 leaves
    // 11 as a loss between winning shifts; without it, 11 would just be outside the window.
    if (!holes.empty()) r[1].map.Set(holes.back() + 1, 'W');
    // The first letter stands for the shift -kStartReach and each later one for one frame more, so
    // an L at the end is a loss at the latest shift given.
    for (size_t i = 0; i < start.size(); ++i) r[1].map.SetStart(static_cast<int>(i) - WinMap::kStartReach, start[i]);
    return r;
  };
  const Color cross = Color::FromHex("#FF4D5E");
  auto crossed = [&](const std::vector<LevelStatRow>& r) {
    const DifficultyPlot plot(r);
    // Crosses are recognised by their colour alone. Subtracting the count of a plot without holes
    // removes whatever else is drawn in that colour, and what remains must grow by the same amount
    // for each cross.
    return std::count_if(plot.List().vertices.begin(), plot.List().vertices.end(),
                         [&](const DrawVertex& v) { return v.color == cross; });
  };
  const auto clean = crossed(rows("WWWWWWW", {}));
  const auto oneHole = crossed(rows("WWWWWWW", {11})) - clean;
  EXPECT_GT(oneHole, 0) << "a hole is drawn";
  EXPECT_EQ(crossed(rows("WWWWWWW", {11, 12})) - clean, 2 * oneHole);
  EXPECT_EQ(crossed(rows("WWWWWWL", {})) - clean, oneHole) << "a start tap that changes the outcome is crossed out";
}

TEST(LevelStatsTest, OneLevelIsNamedByItsSceneOrIndexAndAnUnknownOneIsRefused) {
  std::ostringstream progress;
  try {
    LevelStats().Run(progress, "no_such_level");
    FAIL() << "an unknown level was measured";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"no_such_level\" is not a level"), std::string::npos) << e.what();
  }
  // The empty progress text shows that the name was looked up before any measuring was reported.
  EXPECT_EQ(progress.str(), "");  // refused before any run
}

}  // namespace
}  // namespace rf::test
