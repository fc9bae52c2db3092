// Every level of the build list is fair to a person's hands: its win maps pass the
// fairness gates (app/verify/fairness_gates.h). Levels still being reworked stand in
// fairness_pending.txt with the figure they fail by; their cases are skipped, and fail
// once they pass, so that the list only shrinks.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/verify/fairness_gates.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_mapper.h"
#include "base/private_folder.h"
#include "flow/chapters.h"
#include "flow/solution_scripts.h"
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

std::optional<ScriptStrokes> StrokesOf(const std::string& scene, bool stars) {
  const std::string path = std::string(ROPEFALL_SOURCE_DIR) + "/" + SolutionScripts::PathFor(scene, stars);
  if (!std::filesystem::exists(path)) return std::nullopt;
  return ScriptStrokes(InputScript::Load(path));
}

// Fills `maps` from the runs of one script.
void Map(const ShippedLevel& level, const ScriptStrokes& strokes, const std::string& name, std::vector<WinMap*> maps) {
  // A folder of this run's own: the same test of another checkout may run beside it.
  const PrivateFolder folder("ropefall-test");
  const std::string scratch = folder.File(level.name + name);
  auto play = [&](const std::string& text, long frames) {
    { std::ofstream(scratch) << text; }
    HeadlessOptions options;
    options.sceneIndex = level.index;
    options.inputPath = scratch;
    options.frames = frames;
    options.stopAtOutcome = true;
    return FirstPlayOf(RunHeadless(options).scenes, level.index);
  };
  // The gates look no farther than the plain holes' reach.
  for (auto& task : WinMapper::Tasks(strokes, play, std::move(maps), FairnessGates::kHoleReach)) task();
}

class FairnessTest : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(FairnessTest, ItsWinMapsPassTheGates) {
  const ShippedLevel& level = GetParam();
  WinMap plain(false), stars(true);
  const std::string scene = ShippedScenes().at(static_cast<size_t>(level.index)).get<std::string>();
  const auto plainStrokes = StrokesOf(scene, false), starsStrokes = StrokesOf(scene, true);
  // A stars script that plays the plain strokes is judged on the plain runs.
  const bool same = plainStrokes && starsStrokes && WinMapper::SamePlay(*plainStrokes, *starsStrokes);
  if (plainStrokes)
    Map(level, *plainStrokes, ".input", same ? std::vector<WinMap*>{&plain, &stars} : std::vector<WinMap*>{&plain});
  if (starsStrokes && !same) Map(level, *starsStrokes, ".stars.input", {&stars});
  const std::string figures = FairnessGates::Summary(FairnessGates::Failures(Chapters::Of(level.index), plain, stars));
  const auto pending = PendingLevels();
  if (const auto listed = pending.find(level.name); listed != pending.end()) {
    if (figures == "ok") FAIL() << level.name << " passes now: remove it from the pending list " << kPendingList;
    GTEST_SKIP() << level.name << " is being reworked (" << kPendingList << ": " << listed->second
                 << "); now: " << figures << "\n  plain " << plain.Line() << "\n  3★    " << stars.Line();
  }
  EXPECT_EQ(figures, "ok") << level.name << "\n  plain " << plain.Line() << " start " << plain.StartLine()
                           << "\n  3★    " << stars.Line() << " start " << stars.StartLine();
}

INSTANTIATE_TEST_SUITE_P(BuildList, FairnessTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rf::test
