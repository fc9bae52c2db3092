// Every level of the build list is fair to a person's hands: its win maps pass the
// fairness gates (app/verify/fairness_gates.h). Levels still being reworked stand in
// fairness_pending.txt with the figure they fail by; their cases are skipped, and fail
// once they pass, so that the list only shrinks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/verify/fairness_gates.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_mapper.h"
#include "flow/chapters.h"
#include "levels/build_list.h"

namespace rf::test {
namespace {

const std::string kPendingList = "tests/levels/fairness_pending.txt";

// Level name to the figure it still fails by: "NAME FIGURE..." a line, "#" comments.
std::map<std::string, std::string> PendingLevels() {
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/" + kPendingList);
  std::map<std::string, std::string> pending;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, figure;
    if (!(words >> name)) continue;
    std::getline(words >> std::ws, figure);
    pending[name] = figure;
  }
  return pending;
}

WinMap MapOf(const ShippedLevel& level, const std::string& script, bool stars) {
  const std::string path = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + script;
  if (!std::filesystem::exists(path)) return WinMap(stars);
  const std::string scratch = ::testing::TempDir() + "/fairness_" + script;
  // The gates look no farther than the plain holes' reach.
  const int reach = FairnessGates::kHoleReach;
  return WinMapper::Measure(ScriptStrokes(InputScript::Load(path)), stars, [&](const std::string& text, long frames) {
    { std::ofstream(scratch) << text; }
    HeadlessOptions options;
    options.sceneIndex = level.index;
    options.inputPath = scratch;
    options.frames = frames;
    options.stopAtOutcome = true;
    return FirstPlayOf(RunHeadless(options).scenes, level.index);
  }, reach);
}

class FairnessTest : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(FairnessTest, ItsWinMapsPassTheGates) {
  const ShippedLevel& level = GetParam();
  const WinMap plain = MapOf(level, level.name + ".input", false);
  const WinMap stars = MapOf(level, level.name + ".stars.input", true);
  const std::string figures = FairnessGates::Summary(FairnessGates::Failures(Chapters::Of(level.index), plain, stars));
  const auto pending = PendingLevels();
  if (const auto listed = pending.find(level.name); listed != pending.end()) {
    if (figures == "ok") FAIL() << level.name << " passes now: remove it from the pending list " << kPendingList;
    GTEST_SKIP() << level.name << " is being reworked (" << kPendingList << ": " << listed->second << "); now: "
                 << figures << "\n  plain " << plain.Line() << "\n  3★    " << stars.Line();
  }
  EXPECT_EQ(figures, "ok") << level.name << "\n  plain " << plain.Line() << " start " << plain.StartLine()
                           << "\n  3★    " << stars.Line() << " start " << stars.StartLine();
}

INSTANTIATE_TEST_SUITE_P(BuildList, FairnessTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rf::test
