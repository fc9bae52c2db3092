#include "app/generate/level_generator.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/generate/level_layout.h"
#include "app/generate/level_random.h"
#include "app/generate/level_runs.h"
#include "app/generate/star_path.h"
#include "app/input_script.h"
#include "app/verify/difficulty_curve.h"
#include "app/verify/fairness_gates.h"
#include "app/verify/level_stats.h"
#include "app/verify/script_strokes.h"
#include "app/verify/solution_search.h"
#include "app/verify/weight_trace.h"
#include "base/private_folder.h"

namespace rf {
namespace {

constexpr uint64_t kAttemptStride = 0xD1B54A32D192ED03ull;  // odd: every attempt its own stream

std::string Text(const nlohmann::json& level) { return level.dump(1) + "\n"; }

void Save(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

std::optional<GeneratedLevel> LevelGenerator::Attempt(int attempt, const std::string& scenePath,
                                                      std::string& why) const {
  LevelRandom random(_seed * kAttemptStride + static_cast<uint64_t>(attempt));
  nlohmann::json level = LevelLayout::Make(random, _difficulty);
  Save(scenePath, Text(level));
  LevelRuns runs(scenePath);
  // The cheapest checks first: one run, then the search, then the maps and the players.
  // A level lost before the player does anything (the weight swings off the screen, say)
  // is no puzzle either.
  if (const std::string idle = runs.Untouched(); idle != "none") return why = "untouched: " + idle, std::nullopt;
  std::ostringstream quiet;
  // The weight cannot reach the cup on a rope, and a window narrower than kMinWindow
  // would not be kept.
  const SearchResult found =
      SolutionSearch(scenePath, 0, kSearchCandidates).EveryRope().FineStep(kMinWindow - 1).Run(quiet);
  if (!found.found) return why = "no winning script", std::nullopt;
  const ScriptStrokes first(InputScript::Parse(found.script));
  if (!runs.MayHaveWindow(first, kMinWindow)) return why = "narrow window", std::nullopt;
  WinMap plain(false), stars(true);
  runs.MapWindows(first, plain, stars);
  if (plain.Window() < kMinWindow) return why = fmt::format("window {} frames", plain.Window()), std::nullopt;

  // The stars go on the path of the window's middle, which leaves room on both sides.
  const ScriptStrokes chosen(InputScript::Parse(first.WithLastShifted((plain.LateMargin() - plain.EarlyMargin()) / 2)));
  const std::string scriptPath = scenePath.substr(0, scenePath.size() - 5) + ".input";
  Save(scriptPath, chosen.WithLastShifted(0));
  const long frames = chosen.All().back().Last() + LevelStats::kSettleFrames;
  const WeightTrace trace = TraceWeight(0, scriptPath, frames, scenePath);
  const auto path = StarPath::Along(trace.positions, chosen.Play().front().First(), LevelLayout::kCupY);
  if (trace.outcome != "win" || !path) return why = "no room for the stars", std::nullopt;
  LevelLayout::AddStars(level, *path);
  const std::string text = Text(level);
  Save(scenePath, text);
  runs.MapWindows(chosen, plain, stars);
  if (plain.Window() < kMinWindow) return why = fmt::format("window {} frames", plain.Window()), std::nullopt;
  if (stars.Window() < FairnessGates::kStarsWindow)
    return why = fmt::format("three stars in {} frames", stars.Window()), std::nullopt;

  LevelStatRow row;
  row.cuts = chosen.Swipes();
  row.taps = chosen.Taps();
  row.window.width = plain.Window();
  // The figure falls as more random players win: the share that brings it within reach.
  const double most = DifficultyCurve::Of(row), low = _difficulty - Tolerance(_difficulty);
  const double high = _difficulty + Tolerance(_difficulty);
  if (most < low) return why = fmt::format("difficulty at most {:.1f}", most), std::nullopt;
  // Random players seldom win a level that asks for a timed cut, so one that is too hard
  // without their wins is rejected without playing them.
  if (most > high) return why = fmt::format("difficulty {:.1f} before random players", most), std::nullopt;
  const auto share = runs.RandomWins(1 - high / most, 1 - low / most);
  if (!share) return why = fmt::format("window {} frames, difficulty out of reach", plain.Window()), std::nullopt;
  row.randomWins = *share;
  GeneratedLevel out{text, "", DifficultyCurve::Of(row), plain.Window(), stars.Window(), attempt};
  out.script = fmt::format(
                   "# ropefall generate --seed {} --difficulty {:g}: difficulty {:.1f}, window {} frames, "
                   "three stars in {}\n",
                   _seed, _difficulty, out.difficulty, out.window, out.starsWindow) +
               chosen.WithLastShifted(0);
  return out;
}

std::optional<GeneratedLevel> LevelGenerator::Run(std::ostream& progress) const {
  PrivateFolder scratch("ropefall-generate");
  const std::string scenePath = scratch.File("level.json");
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const auto began = std::chrono::steady_clock::now();
    std::string why;
    auto level = Attempt(attempt, scenePath, why);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (level) {
      progress << fmt::format("attempt {}: kept, window {} frames, three stars in {}, difficulty {:.1f} ({:.1f} s)\n",
                              attempt, level->window, level->starsWindow, level->difficulty, seconds);
      return level;
    }
    progress << fmt::format("attempt {}: {} ({:.1f} s)\n", attempt, why, seconds);
  }
  return std::nullopt;
}

}  // namespace rf
