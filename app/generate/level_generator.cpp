#include "app/generate/level_generator.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/generate/level_layout.h"
#include "app/generate/level_random.h"
#include "app/verify/child_game.h"
#include "app/verify/difficulty_curve.h"
#include "app/verify/level_stats.h"
#include "app/verify/solution_search.h"
#include "base/private_folder.h"

namespace rf {
namespace {

constexpr uint64_t kAttemptStride = 0xD1B54A32D192ED03ull;  // odd: every attempt its own stream
constexpr long kIdleFrames = 1200;

// The level left alone: the tap that starts it and nothing else.
bool WinsUntouched(const std::string& scenePath, const PrivateFolder& scratch) {
  const std::string tap = scratch.File("idle.input");
  { std::ofstream(tap) << "2 press 20 20\n3 release 20 20\n"; }
  return ChildGame().PlayUntilOutcome(ChildGame::kOutsideBuildList, scenePath, tap, kIdleFrames).outcome == "win";
}

}  // namespace

std::optional<GeneratedLevel> LevelGenerator::Run(std::ostream& progress) const {
  PrivateFolder scratch("ropefall-generate");
  const std::string scenePath = scratch.File("level.json");
  const std::string scriptPath = scratch.File("level.input");
  std::ostringstream quiet;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const auto began = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    LevelRandom random(_seed * kAttemptStride + static_cast<uint64_t>(attempt));
    const std::string level = LevelLayout::Make(random, _difficulty).dump(1) + "\n";
    { std::ofstream(scenePath) << level; }
    const SearchResult found = SolutionSearch(scenePath, 0, kSearchCandidates).Run(quiet);
    if (!found.found) {
      progress << fmt::format("attempt {}: no winning script ({:.1f} s)\n", attempt, seconds());
      continue;
    }
    if (WinsUntouched(scenePath, scratch)) {
      progress << fmt::format("attempt {}: wins untouched ({:.1f} s)\n", attempt, seconds());
      continue;
    }
    { std::ofstream(scriptPath) << found.script; }
    const auto rows = LevelStats().Run(quiet, scenePath, scriptPath);
    const LevelStatRow& row = rows.front();
    const double figure = DifficultyCurve::Of(row);
    const int window = row.window.width;
    if (window < kMinWindow || figure < 0 || std::abs(figure - _difficulty) > Tolerance(_difficulty)) {
      progress << fmt::format("attempt {}: window {} frames, difficulty {:.1f} ({:.1f} s)\n", attempt, window, figure,
                              seconds());
      continue;
    }
    progress << fmt::format("attempt {}: kept, window {} frames, difficulty {:.1f} ({:.1f} s)\n", attempt, window,
                            figure, seconds());
    GeneratedLevel out{level, "", figure, window, attempt};
    out.script = fmt::format("# ropefall generate --seed {} --difficulty {:g}: difficulty {:.1f}, window {} frames\n",
                             _seed, _difficulty, figure, window) +
                 found.script;
    return out;
  }
  return std::nullopt;
}

}  // namespace rf
