// The generator's runs of a laid-out level: the windows measured out from the shipped
// timing must be those of the whole map, which plays every shift.
#include "app/generate/level_runs.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/verify/in_process_game.h"
#include "app/verify/win_mapper.h"
#include "base/private_folder.h"

namespace rf::test {
namespace {

constexpr const char* kLevel = ROPEFALL_SOURCE_DIR "/tests/levels/fixtures/straight_drop.json";

TEST(LevelRunsTest, WindowsMeasuredOutwardsAreThoseOfTheWholeMap) {
  const InProcessGame game;
  PrivateFolder scratch("ropefall-runs-test");
  int files = 0;
  auto play = [&](const std::string& script, long frames) {
    const std::string path = scratch.File("run-" + std::to_string(files++) + ".input");
    std::ofstream(path) << script;
    return game.PlayUntilOutcome(LevelPlayer::kOutsideBuildList, kLevel, path, frames);
  };
  // The weight hangs over its cup: a cut at almost any time wins, and with all three stars
  // only while it hangs still enough to fall through them. Cut early, the window meets the
  // start tap; later, it has room on both sides.
  for (long cut : {8L, 150L}) {
    std::ostringstream text;
    text << "2 press 20 20\n3 release 20 20\n"
         << cut << " press 225 699\n"
         << cut + 1 << " move 270 699\n"
         << cut + 2 << " move 315 699\n"
         << cut + 3 << " release 315 699\n";
    const ScriptStrokes strokes(InputScript::Parse(text.str()));
    WinMap plainWhole(false), starsWhole(true);
    for (auto& task : WinMapper::Tasks(strokes, play, std::vector<WinMap*>{&plainWhole, &starsWhole})) task();
    LevelRuns runs(kLevel, std::make_unique<InProcessGame>());
    WinMap plain, stars;
    runs.MapWindows(strokes, plain, stars);
    EXPECT_EQ(plain.Window(), plainWhole.Window()) << cut << ": " << plainWhole.Line();
    EXPECT_EQ(plain.EarlyMargin(), plainWhole.EarlyMargin()) << cut << ": " << plainWhole.Line();
    EXPECT_EQ(plain.LateMargin(), plainWhole.LateMargin()) << cut << ": " << plainWhole.Line();
    EXPECT_EQ(stars.Window(), starsWhole.Window()) << cut << ": " << starsWhole.Line();
  }
}

}  // namespace
}  // namespace rf::test
