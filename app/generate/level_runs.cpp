#include "app/generate/level_runs.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "app/input_script.h"
#include "app/verify/level_stats.h"
#include "app/verify/parallel_tasks.h"
#include "app/verify/random_scripts.h"
#include "app/verify/win_mapper.h"

namespace rf {

LevelRuns::LevelRuns(std::string scenePath) : _scenePath(std::move(scenePath)), _scratch("ropefall-generate-runs") {}

std::string LevelRuns::Write(const std::string& script) {
  const std::string path = _scratch.File(fmt::format("run-{}.input", _files++));
  std::ofstream(path) << script;
  return path;
}

SceneRecord LevelRuns::Play(const std::string& script, long frames) {
  const std::string path = Write(script);
  SceneRecord played = _game.PlayUntilOutcome(ChildGame::kOutsideBuildList, _scenePath, path, frames);
  std::filesystem::remove(path);
  return played;
}

std::string LevelRuns::Untouched() { return Play("2 press 20 20\n3 release 20 20\n", kIdleFrames).outcome; }

bool LevelRuns::MayHaveWindow(const ScriptStrokes& strokes, int frames) {
  // A window of `frames` around shift 0 holds both of -a and -b, of -b and +b, or of +b
  // and +a, with b a third of the window and a two thirds.
  const int b = frames / 3, a = 2 * b;
  const std::vector<int> shifts = {-a, -b, b, a};
  std::vector<char> wins(shifts.size(), 0);
  const long earliest = strokes.EarliestLastStart(), last = strokes.Play().back().First();
  std::vector<std::function<void()>> tasks;
  for (size_t i = 0; i < shifts.size(); ++i) {
    if (last + shifts[i] < earliest) continue;
    tasks.push_back([&, i] {
      const std::string script = strokes.WithLastShifted(shifts[i]);
      wins[i] = Play(script, InputScript::Parse(script).LastFrame() + WinMapper::kSettleFrames).outcome == "win";
    });
  }
  RunInParallel(tasks);
  return (wins[0] && wins[1]) || (wins[1] && wins[2]) || (wins[2] && wins[3]);
}

void LevelRuns::Map(const ScriptStrokes& strokes, WinMap& plain, WinMap& stars) {
  plain = WinMap(false);
  stars = WinMap(true);
  auto play = [this](const std::string& script, long frames) { return Play(script, frames); };
  auto tasks = WinMapper::Tasks(strokes, play, std::vector<WinMap*>{&plain, &stars});
  RunInParallel(tasks);
}

std::optional<double> LevelRuns::RandomWins(double low, double high) {
  if (_randomPaths.empty()) {
    for (const std::string& text : RandomScripts::Make()) {
      _randomPaths.push_back(Write(text));
      _randomFrames.push_back(InputScript::Parse(text).LastFrame() + LevelStats::kSettleFrames);
    }
  }
  const double count = static_cast<double>(_randomPaths.size());
  std::atomic<int> wins{0}, losses{0};
  std::atomic<bool> ruledOut{false};
  std::vector<std::function<void()>> tasks;
  for (size_t n = 0; n < _randomPaths.size(); ++n) {
    tasks.push_back([&, n] {
      if (ruledOut) return;
      const bool won =
          _game.PlayUntilOutcome(ChildGame::kOutsideBuildList, _scenePath, _randomPaths[n], _randomFrames[n]).outcome ==
          "win";
      const int w = won ? ++wins : wins.load();
      const int l = won ? losses.load() : ++losses;
      // The share ends between w / count and (count - l) / count: outside the range, stop.
      if (w / count > high || (count - l) / count < low) ruledOut = true;
    });
  }
  RunInParallel(tasks);
  const double share = wins / count;
  if (ruledOut || share < low || share > high) return std::nullopt;
  return share;
}

}  // namespace rf
