/*
 * Judges one scene file by playing scripts on it in parallel and reading off who wins. Runs of the
 * level's own script go through a cache keyed by everything that decides them, so the quick window
 * check and the full mapping share results. The random players bypass that cache: their scripts
 * are written once, kept for later calls, and played only until the answer is certain. Tasks share
 * the cache under a mutex and the counters as atomics.
 */
#include "app/generate/level_runs.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/format.h>

#include "app/input_script.h"
#include "app/verify/level_stats.h"
#include "app/verify/parallel_tasks.h"
#include "app/verify/random_scripts.h"
#include "app/verify/win_mapper.h"

namespace rf {

// `_game` refers to what `_player` holds, so `_player` must stay declared before it in the class.
LevelRuns::LevelRuns(std::string scenePath, std::unique_ptr<LevelPlayer> player)
    : _scenePath(std::move(scenePath)),
      _player(player ? std::move(player) : std::make_unique<ChildGame>()),
      _game(*_player),
      _scratch("ropefall-generate-runs") {}

// The atomic counter gives each call its own file name, so parallel tasks do not write over one
// another's scripts.
std::string LevelRuns::Write(const std::string& script) {
  const std::string path = _scratch.File(fmt::format("run-{}.input", _files++));
  std::ofstream(path) << script;
  return path;
}

SceneRecord LevelRuns::Play(const std::string& script, long frames) {
  // The same script on the same level plays the same: the window's runs meet the ones
  // that looked for room for it.
  std::ifstream scene(_scenePath, std::ios::binary);
  // The scene's text is in the key, not its path, because the generator rewrites the same file
  // when it adds the stars; results from before then no longer match.
  const std::string key =
      std::string(std::istreambuf_iterator<char>(scene), {}) + '\0' + script + '\0' + std::to_string(frames);
  {
    // The lock is not held while a game runs, or the runs would go one at a time. Two tasks with
    // the same key may then both play, and emplace keeps the first result.
    std::lock_guard lock(_mutex);
    if (auto found = _played.find(key); found != _played.end()) return found->second;
  }
  const std::string path = Write(script);
  SceneRecord played = _game.PlayUntilOutcome(ChildGame::kOutsideBuildList, _scenePath, path, frames);
  std::filesystem::remove(path);
  std::lock_guard lock(_mutex);
  _played.emplace(key, played);
  return played;
}

std::string LevelRuns::Untouched() { return Play("2 press 20 20\n3 release 20 20\n", kIdleFrames).outcome; }

bool LevelRuns::MayHaveWindow(const ScriptStrokes& strokes, int frames) {
  // A window of `frames` around shift 0 holds both of -a and -b, of -b and +b, or of +b
  // and +a, with b a third of the window and a two thirds.
  const int b = frames / 3, a = 2 * b;
  // For 10 frames b is 3 and a is 6. A window from -6 to 3 holds -6 and -3, one from -5 to 4 holds
  // -3 and 3, and one from -2 to 7 holds 3 and 6.
  const std::vector<int> shifts = {-a, -b, b, a};
  // Tasks write their own elements at the same time; vector<bool> packs several into one byte,
  // where such writes would race.
  std::vector<char> wins(shifts.size(), 0);
  const long earliest = strokes.EarliestLastStart(), last = strokes.Play().back().First();
  std::vector<std::function<void()>> tasks;
  for (size_t i = 0; i < shifts.size(); ++i) {
    // A shift that would start the stroke too early is not played and its entry stays 0, which
    // counts as not winning.
    if (last + shifts[i] < earliest) continue;
    tasks.push_back([&, i] {
      const std::string script = strokes.WithLastShifted(shifts[i]);
      wins[i] = Play(script, InputScript::Parse(script).LastFrame() + WinMapper::kSettleFrames).outcome == "win";
    });
  }
  RunInParallel(tasks, _game.Workers());
  return (wins[0] && wins[1]) || (wins[1] && wins[2]) || (wins[2] && wins[3]);
}

// Walks outward from the shipped timing, so one shift that did not win closes that side for good.
// With `reached` 0 the shipped timing alone decides.
bool LevelRuns::WindowOpen(const WinMap& plain, int side, int reached) {
  if (plain.At(0) != WinMap::kWin || reached >= WinMap::kReach) return false;
  for (int n = 1; n <= reached; ++n) {
    if (plain.At(side * n) != WinMap::kWin) return false;
  }
  return true;
}

void LevelRuns::MapWindows(const ScriptStrokes& strokes, WinMap& plain, WinMap& stars) {
  plain = WinMap(false);
  stars = WinMap(true);
  const long earliest = strokes.EarliestLastStart(), last = strokes.Play().back().First();
  const size_t workers = _game.Workers();
  std::array<int, 2> reached{0, 0};  // the farthest shift measured before and after the shipped one
  bool first = true;
  // In waves of one run a worker, the next shifts of each side whose window goes on.
  while (first || WindowOpen(plain, -1, reached[0]) || WindowOpen(plain, +1, reached[1])) {
    std::vector<int> wave;
    if (first) wave.push_back(0);
    // Takes turns between the sides. The first wave is filled before any outcome is known, so 8
    // workers get 0, -1, 1, -2, 2, -3, 3, -4 if all are playable and in reach, and some may lie
    // past a shift that fails.
    for (bool more = true; more && wave.size() < workers;) {
      more = false;
      for (int side : {-1, +1}) {
        int& far = reached[side > 0];
        if (wave.size() >= workers || !(first || WindowOpen(plain, side, far)) || far >= WinMap::kReach) continue;
        const int shift = side * ++far;
        more = true;
        // With the stroke at frame 40 and the earliest start at 38, -2 is still played and -3 is
        // marked unplayable.
        if (last + shift >= earliest) {
          wave.push_back(shift);
        } else {
          plain.Set(shift, WinMap::kUnplayable);
          stars.Set(shift, WinMap::kUnplayable);
          far = WinMap::kReach;  // nothing earlier is playable either
        }
      }
    }
    first = false;
    std::vector<std::function<void()>> tasks;
    for (int shift : wave) {
      tasks.push_back([&, shift] {
        const std::string script = strokes.WithLastShifted(shift);
        // The frame count is part of the cache key, so this sum has to match the one in
        // MayHaveWindow for its runs to be found again.
        const SceneRecord played = Play(script, InputScript::Parse(script).LastFrame() + WinMapper::kSettleFrames);
        plain.Set(shift, plain.OutcomeOf(played));
        stars.Set(shift, stars.OutcomeOf(played));
      });
    }
    RunInParallel(tasks, _game.Workers());
    if (tasks.empty()) break;
  }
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
      // Tasks not yet started when the answer is known return at once, which leaves the counts
      // partial.
      if (ruledOut) return;
      const bool won =
          _game.PlayUntilOutcome(ChildGame::kOutsideBuildList, _scenePath, _randomPaths[n], _randomFrames[n]).outcome ==
          "win";
      const int w = won ? ++wins : wins.load();
      // Both counts only grow, so one read a little late makes the bounds too wide, never too
      // narrow. Of 20 players with a range of 0.2 to 0.5, 11 wins already make 0.55, and 17 losses
      // leave at most 0.15.
      const int l = won ? losses.load() : ++losses;
      // The share ends between w / count and (count - l) / count: outside the range, stop.
      if (w / count > high || (count - l) / count < low) ruledOut = true;
    });
  }
  RunInParallel(tasks, _game.Workers());
  const double share = wins / count;
  // `ruledOut` has to be asked as well, since a share from partial counts can fall inside the
  // range by chance.
  if (ruledOut || share < low || share > high) return std::nullopt;
  return share;
}

}  // namespace rf
