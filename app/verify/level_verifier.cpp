/*
 * Replays shipped levels headless and judges them by fixed rules. Check does the work for one
 * level: it replays the solution, an idle run and the stars solution if there is one, then records
 * the first rule that is broken. CheckAll spreads Check over threads, CheckOne finds a single
 * level by name, and Report turns the collected checks into lines and an overall verdict.
 */
#include "app/verify/level_verifier.h"

#include <exception>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "app/game_setup.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/verify/parallel_tasks.h"
#include "base/private_folder.h"
#include "flow/level_stars.h"
#include "flow/solution_scripts.h"
#include "gameplay/star.h"
#include "kernel/engine.h"

namespace rf {
namespace {

SceneRecord Replay(int buildIndex, const std::string& inputPath) {
  HeadlessOptions run;
  run.sceneIndex = buildIndex;
  run.inputPath = inputPath;
  // A script whose last event is on frame 240 runs for 240 + 600 = 840 frames, which leaves the
  // level time to reach its outcome. An empty path means no input and 600 frames.
  run.frames = (inputPath.empty() ? 0 : InputScript::Load(inputPath).LastFrame()) + LevelVerifier::kSettleFrames;
  run.music = false;  // a check hears nothing; the track would only be decoded
  return FirstPlayOf(RunHeadless(run).scenes, buildIndex);
}

int StarsPlaced(int buildIndex) {
  HeadlessOptions run;
  run.sceneIndex = buildIndex;
  run.frames = 1;
  run.music = false;
  int count = 0;
  // The level is run for a single frame with no input, and its active stars are counted from
  // inside the run, while the engine still exists.
  RunHeadless(run, [&](Engine& engine, long, const RunSummary&) {
    count = static_cast<int>(engine.FindActive<Star>().size());
  });
  return count;
}

}  // namespace

std::string LevelVerifier::SourceFile(const std::string& relative) {
  return std::string(ROPEFALL_SOURCE_DIR) + "/" + relative;
}

std::vector<std::string> LevelVerifier::BuildList() {
  PrivateFolder data("ropefall-verify");
  EngineOptions options;
  options.dataDir = data.Path();
  return CreateGameEngine(options, false)->BuildList();
}

int LevelVerifier::FindLevel(const std::vector<std::string>& buildList, const std::string& level) {
  // Starting at 1 keeps the boot scene from being found, even as "0". A level matches by index,
  // full path or file name without extension, and the first match in build order wins.
  for (size_t i = 1; i < buildList.size(); ++i) {
    if (level == std::to_string(i) || buildList[i] == level || std::filesystem::path(buildList[i]).stem() == level) {
      return static_cast<int>(i);
    }
  }
  throw std::runtime_error("\"" + level + "\" is not a level of the build list (give a build index or a scene name)");
}

std::vector<LevelCheck> LevelVerifier::CheckAll(unsigned workers) {
  const std::vector<std::string> list = BuildList();
  // Build index 0 is the boot scene; the levels follow it.
  const size_t levels = list.empty() ? 0 : list.size() - 1;
  std::vector<LevelCheck> checks(levels);
  // RunInParallel's tasks must not let an exception out, so each one stores its own in the slot of
  // its level. The slots are separate, so no lock is needed.
  std::vector<std::exception_ptr> failures(levels);
  std::vector<std::function<void()>> tasks;
  for (size_t i = 0; i < levels; ++i) {
    tasks.emplace_back([&, i] {
      try {
        checks[i] = Check(static_cast<int>(i + 1), list[i + 1]);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    });
  }
  RunInParallel(tasks, workers);
  // Going through the slots in build order makes the reported failure the same whichever thread
  // failed first. By now every other level has been checked too.
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return checks;
}

LevelCheck LevelVerifier::CheckOne(const std::string& level) {
  const std::vector<std::string> list = BuildList();
  const int index = FindLevel(list, level);
  return Check(index, list[static_cast<size_t>(index)]);
}

LevelCheck LevelVerifier::Check(int buildIndex, const std::string& path) {
  LevelCheck check;
  check.index = buildIndex;
  check.path = path;
  check.solution = SolutionScripts::PathFor(path);
  // Without a solution nothing is played, and the outcomes and counts keep their defaults.
  if (!std::filesystem::exists(SourceFile(check.solution))) {
    check.problem = "no solution at " + check.solution;
    return check;
  }
  check.solutionOutcome = Replay(buildIndex, SourceFile(check.solution)).outcome;
  // Doing nothing: the tap that starts the level, then no cut. (Without the tap the level
  // never starts, which would prove nothing.)
  PrivateFolder scratch("ropefall-verify");
  // The braces below close the file before Replay reads it, once for its last frame and once for
  // the run. The tap ends on frame 2, so the idle run lasts 602 frames.
  const std::string tap = scratch.File("idle.input");
  { std::ofstream(tap) << "1 press 20 20\n2 release 20 20\n"; }
  const SceneRecord idle = Replay(buildIndex, tap);
  check.idleOutcome = idle.outcome;
  check.idleStars = idle.stars;
  check.starsPlaced = StarsPlaced(buildIndex);
  const std::string stars = SolutionScripts::PathFor(path, true);
  const bool hasStarsSolution = std::filesystem::exists(SourceFile(stars));
  if (hasStarsSolution) {
    check.starsSolution = stars;
    const SceneRecord played = Replay(buildIndex, SourceFile(stars));
    check.starsOutcome = played.outcome;
    check.starsCollected = played.stars;
  }

  // Only the first broken rule is reported, so a level whose solution loses says so even if its
  // stars are wrong as well. A level with no stars needs no stars solution, but one that exists is
  // still held to the last two rules.
  if (check.solutionOutcome != "win") {
    check.problem = "its solution gives " + check.solutionOutcome + ", not a win";
  } else if (check.idleOutcome == "win") {
    check.problem = "it is won by doing nothing";
  } else if (check.idleStars > 0) {
    check.problem = fmt::format("doing nothing collects {} star(s)", check.idleStars);
  } else if (check.starsPlaced > 0 && check.starsPlaced != LevelStars::kStarsPerLevel) {
    check.problem = fmt::format("it has {} stars, not {}", check.starsPlaced, LevelStars::kStarsPerLevel);
  } else if (check.starsPlaced > 0 && !hasStarsSolution) {
    check.problem = "no stars solution at " + stars;
  } else if (hasStarsSolution && check.starsOutcome != "win") {
    check.problem = "its stars solution gives " + check.starsOutcome + ", not a win";
  } else if (hasStarsSolution && check.starsCollected < LevelStars::kStarsPerLevel) {
    check.problem =
        fmt::format("its stars solution wins with {} of {} stars", check.starsCollected, LevelStars::kStarsPerLevel);
  }
  return check;
}

bool LevelVerifier::Report(const std::vector<LevelCheck>& checks, std::ostream& out) {
  // An empty list counts as a failure, so a build list without levels cannot pass for one where
  // every level is fine.
  bool ok = !checks.empty();
  for (const auto& c : checks) {
    if (c.problem.empty()) {
      out << "ok   " << c.index << " " << c.path << ": solution wins, ";
      if (!c.starsSolution.empty()) out << "stars solution wins with " << c.starsCollected << " stars, ";
      out << "doing nothing gives " << c.idleOutcome << " with " << c.idleStars << " stars\n";
    } else {
      ok = false;
      out << "FAIL " << c.index << " " << c.path << ": " << c.problem << "\n";
    }
  }
  if (checks.empty()) out << "FAIL the build list has no levels after the boot scene\n";
  return ok;
}

}  // namespace rf
