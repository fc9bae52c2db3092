/*
 * Measures levels by playing them in child games and prints the results. Run first settles which
 * levels to measure, then builds one list of tasks for all of them, covering both the win maps and
 * the random players, and runs it on every core. The tasks write into rows and counters that Run
 * owns, and the figures derived from them are worked out only after the last task is done. The
 * print methods read the finished rows and play nothing.
 */
#include "app/verify/level_stats.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "app/input_script.h"
#include "app/verify/child_game.h"
#include "app/verify/difficulty_curve.h"
#include "app/verify/fairness_gates.h"
#include "app/verify/level_verifier.h"
#include "app/verify/parallel_tasks.h"
#include "app/verify/random_scripts.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_mapper.h"
#include "base/private_folder.h"
#include "flow/chapters.h"
#include "flow/solution_scripts.h"

namespace rf {
namespace {

// A level to measure: a build index, or a scene file outside the build list.
struct Level {
  int index = 0;
  std::string scenePath;
};

// Runs of one level in child games, each script in a scratch file of its own.
class Runs {
 public:
  Runs(const ChildGame& game, const PrivateFolder& scratch) : _game(game), _scratch(scratch) {}

  WinMapper::Play For(const Level& level) {
    // The level is copied into the closure but `this` is not, so the Runs object, with its game
    // and scratch folder, must outlive every task made from it.
    return [this, level](const std::string& script, long frames) {
      // Plays run on several threads at once, so the atomic counter gives each a file name of its
      // own. The braces below close the file before the child game reads it.
      const std::string path = _scratch.File(fmt::format("run-{}.input", _next++));
      { std::ofstream(path) << script; }
      SceneRecord played = _game.PlayUntilOutcome(level.index, level.scenePath, path, frames);
      std::filesystem::remove(path);
      return played;
    };
  }

 private:
  const ChildGame& _game;
  const PrivateFolder& _scratch;
  std::atomic<long> _next{0};
};

WindowStat WindowOf(const WinMap& map) {
  WindowStat stat;
  // A map that was not measured, or whose window is 0, keeps the width of -1, which stands for no
  // window.
  if (map.Measured() && map.Window() > 0) {
    stat.width = map.Window();
    stat.capped = map.Capped();
  }
  return stat;
}

// The plain and the stars script of a level: its shipped solutions, or only `script`.
std::vector<std::string> ScriptsOf(const std::string& scenePath, const std::string& script) {
  // The result has two entries on every path, plain at index 0 and stars at index 1, with an empty
  // string for a script that is absent. Run relies on these positions.
  if (!script.empty()) {
    return SolutionScripts::IsStarsScript(script) ? std::vector<std::string>{"", script}
                                                  : std::vector<std::string>{script, ""};
  }
  std::vector<std::string> paths;
  for (const bool stars : {false, true}) {
    // A shipped level's scripts are in the source tree; a file's lie beside it.
    const std::string found = SolutionScripts::PathFor(scenePath, stars);
    const std::string path = std::filesystem::path(found).is_absolute() ? found : LevelVerifier::SourceFile(found);
    // A missing script leaves an empty entry instead of being skipped, so that the stars script
    // stays at index 1.
    paths.push_back(std::filesystem::exists(path) ? path : "");
  }
  return paths;
}

}  // namespace

std::vector<LevelStatRow> LevelStats::Run(std::ostream& progress, const std::string& only, const std::string& script) {
  const std::vector<std::string> list = LevelVerifier::BuildList();
  std::vector<Level> levels;
  std::vector<std::string> scenePaths;
  int onlyIndex = 0;
  bool outside = false;
  try {
    // The build list is tried first. Only a name it does not know may be a scene file, and if it
    // is not an existing .json file either, the original exception goes on to the caller.
    if (!only.empty()) onlyIndex = LevelVerifier::FindLevel(list, only);
  } catch (const std::runtime_error&) {
    outside = only.ends_with(".json") && std::filesystem::is_regular_file(only);
    if (!outside) throw;
  }
  if (outside) {
    levels.push_back({ChildGame::kOutsideBuildList, std::filesystem::absolute(only).lexically_normal().string()});
    scenePaths.push_back(only);
  } else {
    // Index 0 is the boot scene, so levels start at 1. That also leaves onlyIndex 0 free to mean
    // every level, since FindLevel returns 1 or more.
    for (size_t i = 1; i < list.size(); ++i) {
      if (onlyIndex > 0 && static_cast<int>(i) != onlyIndex) continue;
      levels.push_back({static_cast<int>(i), ""});
      scenePaths.push_back(list[i]);
    }
  }

  ChildGame game;
  PrivateFolder scratch("ropefall-stats");
  Runs runs(game, scratch);
  // The random scripts are written once and replayed on every level, so the shares of different
  // levels come from the same players. Each script's last frame is kept to work out the length of
  // its runs.
  const auto randomTexts = RandomScripts::Make();
  std::vector<std::string> randomPaths;
  std::vector<long> randomLast;
  for (size_t n = 0; n < randomTexts.size(); ++n) {
    randomPaths.push_back(scratch.File(fmt::format("random-{:03}.input", n)));
    std::ofstream(randomPaths.back()) << randomTexts[n];
    randomLast.push_back(InputScript::Parse(randomTexts[n]).LastFrame());
  }

  // Sized once here and not resized later: the tasks keep pointers to the maps inside these rows,
  // and a reallocation would leave them dangling.
  std::vector<LevelStatRow> rows(levels.size());
  std::vector<std::function<void()>> tasks;
  // For each row, [0] counts the random wins and [1] those wins that also collected kStarsToCount
  // stars.
  std::vector<std::vector<int>> wins(rows.size(), std::vector<int>(2, 0));
  std::mutex mutex;
  for (size_t r = 0; r < rows.size(); ++r) {
    LevelStatRow& row = rows[r];
    row.index = outside ? 0 : levels[r].index;
    row.name = std::filesystem::path(scenePaths[r]).stem().string();
    row.chapter = outside ? 0 : Chapters::Of(row.index);
    const std::vector<std::string> scripts = ScriptsOf(scenePaths[r], script);
    row.hasStars = !scripts[1].empty();
    // Set in the plain pass and read in the stars pass of the same level. It stays false when
    // there is no plain script, so the stars script then gets runs of its own.
    bool shared = false;
    for (int stars = 0; stars < 2; ++stars) {
      const std::string& path = scripts[static_cast<size_t>(stars)];
      if (path.empty()) continue;
      const ScriptStrokes strokes(InputScript::Load(path));
      (stars ? row.starCuts : row.cuts) = strokes.Swipes();
      (stars ? row.starTaps : row.taps) = strokes.Taps();
      // The stars script's cuts and taps are already recorded above; only its runs are skipped,
      // because the plain runs fill its map too.
      if (stars && shared) continue;
      std::vector<WinMap*> maps{stars ? &row.starsMap : &row.map};
      // A stars script that plays the plain one's strokes: the plain runs serve both maps.
      shared =
          !stars && !scripts[1].empty() && WinMapper::SamePlay(strokes, ScriptStrokes(InputScript::Load(scripts[1])));
      if (shared) maps.push_back(&row.starsMap);
      // Nothing is played yet: the tasks of all levels are gathered first, so that cores left idle
      // by one level can take on another's runs.
      for (auto& task : WinMapper::Tasks(strokes, runs.For(levels[r]), maps)) tasks.push_back(std::move(task));
    }
    const Level level = levels[r];
    for (size_t n = 0; n < randomPaths.size(); ++n) {
      // r, n and level are copied because they change or end with their loops. What is captured by
      // reference lives in Run until RunInParallel has returned.
      tasks.push_back([&, r, n, level] {
        SceneRecord played =
            game.PlayUntilOutcome(level.index, level.scenePath, randomPaths[n], randomLast[n] + kSettleFrames);
        // The lock is taken after the play, so the games run side by side and only the counting is
        // serialized.
        std::lock_guard lock(mutex);
        if (played.outcome != "win") return;
        ++wins[r][0];
        if (played.stars >= kStarsToCount) ++wins[r][1];
      });
    }
  }
  progress << fmt::format("{} levels, {} random players each, {} runs\n", rows.size(), randomPaths.size(),
                          tasks.size());
  // Returns when every task has finished, so the maps and counters can be read below without the
  // lock.
  RunInParallel(tasks);
  for (size_t r = 0; r < rows.size(); ++r) {
    rows[r].window = WindowOf(rows[r].map);
    rows[r].starWindow = WindowOf(rows[r].starsMap);
    // A share from 0 to 1: 3 wins by 200 players would give 0.015, which PrintTable shows as 1.5%.
    rows[r].randomWins = static_cast<double>(wins[r][0]) / static_cast<double>(randomPaths.size());
    rows[r].randomStars = static_cast<double>(wins[r][1]) / static_cast<double>(randomPaths.size());
  }
  return rows;
}

namespace {

struct MapColumns {
  std::string window = "-", margins = "-", holes = "-", start = "-";
};

MapColumns ColumnsOf(const WinMap& map, int holeReach) {
  MapColumns c;
  // An unmeasured map keeps a dash in every column. A measured one with a window of 0 has a dash
  // only for its margins, as there is no window to measure them from; a capped window of 12 reads
  // "12+".
  if (!map.Measured()) return c;
  const std::string cap = map.Capped() ? "+" : "";
  c.window = fmt::format("{}{}", map.Window(), cap);
  if (map.Window() > 0) c.margins = fmt::format("{}/{}", map.EarlyMargin(), map.LateMargin());
  c.holes = std::to_string(map.Holes(holeReach));
  c.start = "`" + map.StartLine() + "`";
  return c;
}

}  // namespace

void LevelStats::PrintTable(const std::vector<LevelStatRow>& rows, std::ostream& out) {
  // Negative counts mean not measured and print as a dash, while 0 is a real value, such as the
  // index of a scene file outside the build list.
  auto count = [](int n) { return n < 0 ? std::string("-") : std::to_string(n); };
  auto share = [](double s) { return fmt::format("{:.1f}%", 100 * s); };
  auto figure = [](double d) { return d < 0 ? std::string("-") : fmt::format("{:.1f}", d); };
  out << fmt::format(
      "| # | level | chapter | cuts | taps | window | margins | holes ±{} | start ±{} | random wins | difficulty | 3★ cuts "
      "| 3★ taps | 3★ window | 3★ margins | 3★ holes ±{} | 3★ start ±{} | random 3★ | gates |\n",
      FairnessGates::kHoleReach, WinMap::kStartReach, FairnessGates::kStarsHoleReach, WinMap::kStartReach);
  out << "|---:|---|---:|---:|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|---:|---|---:|---|\n";
  for (const LevelStatRow& r : rows) {
    const MapColumns plain = ColumnsOf(r.map, FairnessGates::kHoleReach);
    const MapColumns stars = ColumnsOf(r.starsMap, FairnessGates::kStarsHoleReach);
    out << fmt::format(
        "| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n",
        count(r.index), r.name, count(r.chapter), count(r.cuts), count(r.taps), plain.window, plain.margins,
        plain.holes, plain.start, share(r.randomWins), figure(DifficultyCurve::Of(r)), count(r.starCuts),
        count(r.starTaps), stars.window, stars.margins, stars.holes, stars.start,
        r.hasStars ? share(r.randomStars) : "-",
        FairnessGates::Summary(FairnessGates::Failures(r.chapter, r.map, r.starsMap)));
  }
}

void LevelStats::PrintMaps(const std::vector<LevelStatRow>& rows, std::ostream& out) {
  out << fmt::format(
      "Win maps: the deciding stroke moved from -{0} to +{0} frames, the shipped timing in brackets; W win (3★: with "
      "three stars), w fewer stars, L loss, . neither, X the run crashed, - before the stroke before it.\n\n```\n",
      WinMap::kReach);
  // A level gives up to two lines, plain before stars, and a map that was not measured gives none.
  for (const LevelStatRow& r : rows) {
    for (const WinMap* map : {&r.map, &r.starsMap}) {
      if (!map->Measured()) continue;
      out << fmt::format("{:>2} {:<20} {:<5} {}\n", r.index, r.name, map->Stars() ? "3★" : "plain", map->Line());
    }
  }
  out << "```\n";
}

}  // namespace rf
