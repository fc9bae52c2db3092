/*
 * Measures how hard each level is by replaying it many times and counting what wins. Run first
 * collects rows and script paths on one thread, then queues one window search per solution file
 * and one run per random script, and a thread pool works through the queue. The tasks share the
 * rows, the win counts and one Measure, so results are stored under a mutex while the slow replays
 * run outside it. Shares are computed only once the pool has been joined, and PrintTable turns
 * finished rows into Markdown.
 */
#include "app/verify/level_stats.h"

#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "app/input_script.h"
#include "app/verify/child_game.h"
#include "app/verify/difficulty_curve.h"
#include "app/verify/level_verifier.h"
#include "app/verify/random_scripts.h"
#include "app/verify/script_strokes.h"
#include "flow/chapters.h"
#include "base/private_folder.h"

namespace rf {
namespace {

// Each worker takes the next index from a shared counter, so long window searches and short random
// runs balance themselves. The task list must not change until this returns.
void RunAll(std::vector<std::function<void()>>& tasks) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  // hardware_concurrency may return 0 when the count is unknown; one worker is started even then.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < tasks.size();) tasks[i]();
    });
  }
  for (auto& t : pool) t.join();
}

// One instance serves all workers at once; the only state it changes is the atomic file counter.
class Measure {
 public:
  Measure(const ChildGame& game, const PrivateFolder& scratch) : _game(game), _scratch(scratch) {}

  bool Wins(int index, const std::string& script, long lastFrame, bool stars) {
    // Runs overlap in one folder, so each needs a file name of its own. The inner block below
    // closes the stream, and so flushes the script, before the game is started on it.
    const std::string path = _scratch.File(fmt::format("run-{}.input", _next++));
    { std::ofstream(path) << script; }
    SceneRecord played = _game.Play(index, path, lastFrame + LevelStats::kSettleFrames);
    std::filesystem::remove(path);
    return played.outcome == "win" && (!stars || played.stars >= LevelStats::kStarsToCount);
  }

  // Shifts the last stroke outwards, one frame at a time, until it stops winning.
  WindowStat Window(int index, const ScriptStrokes& strokes, bool stars) {
    // This default, width -1, is the result for a script without strokes of play and for one that
    // does not win unshifted.
    WindowStat stat;
    if (strokes.Play().empty()) return stat;
    const Stroke& last = strokes.Play().back();
    auto wins = [&](long shift) { return Wins(index, strokes.WithLastShifted(shift), last.Last() + shift, stars); };
    if (!wins(0)) return stat;
    // Both searches stop at the first losing shift, so the window is the unbroken run of wins
    // around shift 0; a win beyond a gap is not counted.
    long early = 0, late = 0;
    // With the previous stroke ending at frame 40 and the last one starting at 50 this is 41 - 50
    // = -9, so at most nine frames earlier are tried.
    const long earliest = strokes.EarliestLastStart() - last.First();  // not before the stroke before it
    while (early > -LevelStats::kMaxShift && early - 1 >= earliest && wins(early - 1)) --early;
    while (late < LevelStats::kMaxShift && wins(late + 1)) ++late;
    // The unshifted run counts too: early -3 and late 5 give 9 frames.
    stat.width = static_cast<int>(late - early + 1);
    stat.capped = late == LevelStats::kMaxShift || early == -LevelStats::kMaxShift;
    return stat;
  }

 private:
  const ChildGame& _game;
  const PrivateFolder& _scratch;
  std::atomic<long> _next{0};
};

}  // namespace

std::vector<LevelStatRow> LevelStats::Run(std::ostream& progress, const std::string& only) {
  const std::vector<std::string> list = LevelVerifier::BuildList();
  // 0 stands for every level, since FindLevel never returns the boot scene's index.
  const int onlyIndex = only.empty() ? 0 : LevelVerifier::FindLevel(list, only);

  ChildGame game;
  PrivateFolder scratch("ropefall-stats");
  Measure measure(game, scratch);
  const auto randomTexts = RandomScripts::Make();
  std::vector<std::string> randomPaths;
  std::vector<long> randomLast;
  for (size_t n = 0; n < randomTexts.size(); ++n) {
    randomPaths.push_back(scratch.File(fmt::format("random-{:03}.input", n)));
    std::ofstream(randomPaths.back()) << randomTexts[n];
    randomLast.push_back(InputScript::Parse(randomTexts[n]).LastFrame());
  }

  std::vector<LevelStatRow> rows;
  std::vector<std::vector<std::string>> scripts;  // by row: the solution, the stars solution
  for (size_t i = 1; i < list.size(); ++i) {
    if (onlyIndex > 0 && static_cast<int>(i) != onlyIndex) continue;
    LevelStatRow row;
    row.index = static_cast<int>(i);
    row.name = std::filesystem::path(list[i]).stem().string();
    row.chapter = Chapters::Of(row.index);
    std::vector<std::string> paths;
    for (const std::string& relative : {LevelVerifier::SolutionPath(list[i]), LevelVerifier::StarsSolutionPath(list[i])}) {
      const std::string path = LevelVerifier::SourceFile(relative);
      // An empty path marks a missing file; no task is queued for it, and the row keeps its -1
      // defaults.
      paths.push_back(std::filesystem::exists(path) ? path : "");
    }
    row.hasStars = !paths[1].empty();
    rows.push_back(row);
    scripts.push_back(paths);
  }

  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
  // Per row: wins, then wins with three stars. Tasks reach rows, scripts and wins by the same
  // index, so none of them may be resized from here on.
  std::vector<std::vector<int>> wins(rows.size(), std::vector<int>(2, 0));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int stars = 0; stars < 2; ++stars) {
      if (scripts[r][static_cast<size_t>(stars)].empty()) continue;
      tasks.push_back([&, r, stars] {
        const ScriptStrokes strokes(InputScript::Load(scripts[r][static_cast<size_t>(stars)]));
        const WindowStat window = measure.Window(rows[r].index, strokes, stars == 1);
        std::lock_guard lock(mutex);
        (stars ? rows[r].starCuts : rows[r].cuts) = strokes.Swipes();
        (stars ? rows[r].starTaps : rows[r].taps) = strokes.Taps();
        (stars ? rows[r].starWindow : rows[r].window) = window;
      });
    }
    for (size_t n = 0; n < randomPaths.size(); ++n) {
      tasks.push_back([&, r, n] {
        SceneRecord played = game.Play(rows[r].index, randomPaths[n], randomLast[n] + kSettleFrames);
        std::lock_guard lock(mutex);
        if (played.outcome != "win") return;
        ++wins[r][0];
        if (played.stars >= kStarsToCount) ++wins[r][1];
      });
    }
  }
  progress << fmt::format("{} levels, {} random players each, {} runs to start with\n", rows.size(), randomPaths.size(),
                          tasks.size());
  RunAll(tasks);
  for (size_t r = 0; r < rows.size(); ++r) {
    // Both shares divide by all random players: of 200 runs, 30 wins and 12 wins with three stars
    // give 0.15 and 0.06.
    rows[r].randomWins = static_cast<double>(wins[r][0]) / static_cast<double>(randomPaths.size());
    rows[r].randomStars = static_cast<double>(wins[r][1]) / static_cast<double>(randomPaths.size());
  }
  return rows;
}

void LevelStats::PrintTable(const std::vector<LevelStatRow>& rows, std::ostream& out) {
  // Negative numbers mean not measured and print as a dash; a capped window of 64 prints as 64+.
  auto count = [](int n) { return n < 0 ? std::string("-") : std::to_string(n); };
  auto window = [](const WindowStat& w) {
    return w.width < 0 ? std::string("-") : fmt::format("{}{}", w.width, w.capped ? "+" : "");
  };
  auto share = [](double s) { return fmt::format("{:.1f}%", 100 * s); };
  auto figure = [](double d) { return d < 0 ? std::string("-") : fmt::format("{:.1f}", d); };
  out << "| # | level | chapter | cuts | taps | window | random wins | difficulty | 3★ cuts | 3★ taps | 3★ window | random "
         "3★ |\n";
  out << "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const LevelStatRow& r : rows) {
    out << fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", r.index, r.name, r.chapter,
                       count(r.cuts), count(r.taps), window(r.window), share(r.randomWins),
                       figure(DifficultyCurve::Of(r)), count(r.starCuts), count(r.starTaps), window(r.starWindow),
                       r.hasStars ? share(r.randomStars) : "-");
  }
}

}  // namespace rf
