/*
 * Checks how a level's outcomes over 61 shifts of its deciding tap, and seven of its start tap,
 * are stored, measured, printed and filled by playing scripts. The WinMap tests write outcome
 * characters straight into a map and read back its window, holes and text lines. The WinMapper
 * tests go the other way: a fake player turns each script it is handed into a SceneRecord by the
 * frame of the deciding tap, and the printed map must match frames worked out by hand. In both,
 * shift 0 is the shipped timing and sits in the middle.
 */
#include "app/verify/win_map.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_mapper.h"

namespace rf::test {
namespace {

// A map from its line of 61 characters, shift -30 first.
WinMap MapOf(const std::string& line, bool stars = false, const std::string& start = "") {
  // Index 0 of `line` is shift -30 and index 30 the shipped timing, so a line shorter than 61
  // makes at() throw. `start` is indexed the same way from -kStartReach; left empty, it sets no
  // start outcomes.
  WinMap map(stars);
  for (int s = -WinMap::kReach; s <= WinMap::kReach; ++s) map.Set(s, line.at(static_cast<size_t>(s + WinMap::kReach)));
  for (size_t i = 0; i < start.size(); ++i) map.SetStart(static_cast<int>(i) - WinMap::kStartReach, start[i]);
  return map;
}

// Builds a map line around a winning shipped timing. The last character of `early` is shift -1 and
// the first of `late` is shift 1, with `fill` out to both ends. Neither part may be longer than
// kReach, or the unsigned subtraction wraps.
std::string Line(const std::string& early, const std::string& late, char fill = 'L') {
  return std::string(WinMap::kReach - early.size(), fill) + early + "W" + late +
         std::string(WinMap::kReach - late.size(), fill);
}

TEST(WinMapTest, TheWindowItsMarginsAndItsHoles) {
  struct Case {
    std::string name, line;
    int window, early, late, holes10, holes20;
    bool capped;
  };
  // The window is the unbroken run of W through shift 0, so 4 early, the shipped one and 0 late
  // make 5 in the second row. A hole is a shift that fails with a win further out: there the two L
  // at 1 and 2 count, the L fill beyond the last W does not. In the third row the L sits at shift
  // 13, so it is outside Holes(10) but inside Holes(20).
  const std::vector<Case> cases = {
      {"a clean window", Line("WWWW", "WW"), 7, 4, 2, 0, 0, false},
      {"a loss next to the shipped timing", Line("WWWW", "LLWWW"), 5, 4, 0, 2, 2, false},
      {"a hole beyond ten frames", Line("WWW", std::string(12, 'W') + "LW"), 16, 3, 12, 0, 1, false},
      {"neither counts as a hole, an unplayable shift does not", Line("--WW", "W.W"), 4, 2, 1, 1, 1, false},
      {"fewer stars break a stars window", Line("WwW", "W"), 3, 1, 1, 1, 1, false},
      {"the shipped timing loses", std::string(30, 'L') + "LW" + std::string(29, 'L'), 0, 0, 0, 0, 0, false},
      {"wins everywhere", std::string(61, 'W'), 61, 30, 30, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WinMap map = MapOf(c.line);
    EXPECT_EQ(map.Window(), c.window);
    // Margins are measured from a winning shipped timing, so the losing row's zeros are not
    // compared.
    if (c.window > 0) {
      EXPECT_EQ(map.EarlyMargin(), c.early);
      EXPECT_EQ(map.LateMargin(), c.late);
    }
    EXPECT_EQ(map.Holes(10), c.holes10);
    EXPECT_EQ(map.Holes(20), c.holes20);
    EXPECT_EQ(map.Capped(), c.capped);
  }
}

TEST(WinMapTest, TheStartTapChangesTheOutcomeOnlyWhenItTurnsAWinIntoNoneOrBack) {
  struct Case {
    std::string start;
    bool changes;
  };
  // The fourth character is the unshifted start. An unplayable '-' changes nothing, even there,
  // while in this stars map a 'w' counts as no win.
  const std::vector<Case> cases = {
      {"WWWWWWW", false}, {"WWW-WW-", false}, {"WWLWWWW", true}, {"wWWWWWW", true}, {"WWWWWW.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(MapOf(Line("WW", "WW"), true, c.start).StartChanges(), c.changes);
  }
  // A shipped timing that loses stays a loss whether it is a loss or neither.
  EXPECT_FALSE(MapOf(std::string(61, 'L'), false, "LL.LLLL").StartChanges());
}

TEST(WinMapTest, PrintsOneCharacterAShiftWithTheShippedOneInBrackets) {
  const WinMap map = MapOf(Line("LW", "WL"), false, "WWLWWW.");
  // Shifts -1 to 1 win, and the L at each side of them joins 28 of fill to make 29.
  EXPECT_EQ(map.Line(), std::string(29, 'L') + "W[W]W" + std::string(29, 'L'));
  EXPECT_EQ(MapOf(Line("W", "w"), true).Line(), std::string(29, 'L') + "W[W]w" + std::string(29, 'L'));
  EXPECT_EQ(map.StartLine(), "WWL[W]WW.");
}

TEST(WinMapTest, OutcomesCountStarsOnlyInAStarsMap) {
  const WinMap plain(false), stars(true);
  EXPECT_EQ(plain.OutcomeOf({1, "", "win", 1}), 'W');
  // In a stars map a win needs all three stars for 'W'. Stars never lift a loss, as the next row
  // but one shows.
  EXPECT_EQ(stars.OutcomeOf({1, "", "win", 2}), 'w');
  EXPECT_EQ(stars.OutcomeOf({1, "", "win", 3}), 'W');
  EXPECT_EQ(stars.OutcomeOf({1, "", "loss", 3}), 'L');
  EXPECT_EQ(plain.OutcomeOf({1, "", "none", 0}), '.');
  // A broken run is its own mark, never mistaken for a level left unfinished.
  EXPECT_EQ(plain.OutcomeOf({1, "", SceneRecord::kCrashed, 0}), 'X');
  EXPECT_EQ(stars.OutcomeOf({1, "", SceneRecord::kCrashed, 0}), 'X');
}

TEST(WinMapTest, CountsTheCrashedRunsOfBothTheShiftsAndTheStartTap) {
  EXPECT_EQ(MapOf(Line("WW", "WW"), false, "WWWWWWW").Crashes(), 0);
  EXPECT_EQ(MapOf(Line("WX", "WW"), false, "WWWWWWW").Crashes(), 1);
  // Both sides have 28 X of fill, 56 in all, and the start tap adds one: 57.
  EXPECT_EQ(MapOf(Line("WW", "WW", 'X'), false, "XWWWWWW").Crashes(), 2 * (WinMap::kReach - 2) + 1);
}

// The tap at 50 can move back 18 frames to 32, so shifts -30 to -19 are unplayable: 12 dashes.
// Frames 32 to 44 lose (13), 45 to 55 win (11) and 56 to 80 lose (25).
TEST(WinMapperTest, PlaysEachShiftOnceAndMarksTheOnesThatOverlapAnEarlierStroke) {
  // Start tap 1-2, a cut at 30-31, the deciding tap at 50-51: it may come from frame 32 on.
  const ScriptStrokes strokes(InputScript::Parse(
      "1 press 20 20\n2 release 20 20\n30 press 1 2\n31 release 300 2\n50 press 5 6\n51 release 5 6\n"));
  std::vector<std::string> played;
  const WinMap map = WinMapper::Measure(strokes, false, [&](const std::string& script, long frames) {
    played.push_back(script);
    const InputScript parsed = InputScript::Parse(script);
    EXPECT_EQ(frames, parsed.LastFrame() + WinMapper::kSettleFrames);
    // Wins while the deciding tap comes at frame 45 to 55 after a start at frame 1.
    const long tap = parsed.Events()[4].frame - parsed.Events()[0].frame + 1;
    return SceneRecord{1, "", tap >= 45 && tap <= 55 ? "win" : "loss", 0};
  });
  EXPECT_EQ(map.Line(), std::string(12, '-') + std::string(13, 'L') + "WWWWW[W]WWWWW" + std::string(25, 'L'));
  EXPECT_EQ(map.StartLine(), "WWW[W]WWW");
  // Shift 0 of the start tap is the same script as shift 0 of the deciding tap, so only six more
  // runs are needed.
  EXPECT_EQ(played.size(), 61u - 12u + 6u);
  EXPECT_EQ(strokes.WithStartTapShifted(2),
            "3 press 20 20\n4 release 20 20\n30 press 1 2\n31 release 300 2\n50 press 5 6\n51 release 5 6\n");
  // The start tap is already at frame 1 and cannot go earlier. Instead the later strokes move one
  // frame on, which keeps the same distance between them.
  EXPECT_EQ(strokes.WithStartTapShifted(-1),
            "1 press 20 20\n2 release 20 20\n31 press 1 2\n32 release 300 2\n51 press 5 6\n52 release 5 6\n");
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

TEST(WinMapperTest, OneRunAShiftFillsThePlainAndTheStarsMapOfTheSameStrokes) {
  const ScriptStrokes strokes(InputScript::Parse("1 press 20 20\n2 release 20 20\n50 press 5 6\n51 release 5 6\n"));
  WinMap plain(false), stars(true);
  int runs = 0;
  // The tasks write through these map pointers when they are called, so both maps must outlive
  // them and are read only after the loop.
  auto tasks = WinMapper::Tasks(
      strokes,
      [&](const std::string& script, long) {
        ++runs;
        // Wins from frame 45 on; with every star only up to frame 52.
        const long tap = InputScript::Parse(script).Events()[2].frame;
        return SceneRecord{1, "", tap >= 45 ? "win" : "loss", tap <= 52 ? 3 : 1};
      },
      std::vector<WinMap*>{&plain, &stars});
  for (auto& task : tasks) task();
  // With no stroke between the start tap and frame 50, the earliest shift, to frame 20, is still
  // playable, so none of the 61 is skipped.
  EXPECT_EQ(runs, 61 + 6);
  EXPECT_EQ(plain.Line(), std::string(25, 'L') + "WWWWW[W]" + std::string(30, 'W'));
  EXPECT_EQ(stars.Line(), std::string(25, 'L') + "WWWWW[W]WW" + std::string(28, 'w'));
  // The start tap 3 frames earlier plays the tap at frame 53.
  EXPECT_EQ(stars.StartLine(), "wWW[W]WWW");
}

TEST(WinMapperTest, ScriptsPlayTheSameWhenOnlyTheirCommentsDiffer) {
  const std::string play = "1 press 20 20\n2 release 20 20\n50 press 5 6\n51 release 5 6\n";
  const ScriptStrokes plain(InputScript::Parse("# plain\n" + play));
  EXPECT_TRUE(WinMapper::SamePlay(plain, ScriptStrokes(InputScript::Parse("# stars: the same path\n" + play))));
  // One frame later on the deciding tap is another play, and so is one unit in a press position
  // below.
  EXPECT_FALSE(WinMapper::SamePlay(
      plain, ScriptStrokes(InputScript::Parse("1 press 20 20\n2 release 20 20\n51 press 5 6\n52 release 5 6\n"))));
  EXPECT_FALSE(WinMapper::SamePlay(
      plain, ScriptStrokes(InputScript::Parse("1 press 20 20\n2 release 20 20\n50 press 5 7\n51 release 5 6\n"))));
}

}  // namespace
}  // namespace rf::test
