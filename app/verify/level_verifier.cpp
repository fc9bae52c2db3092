#include "app/verify/level_verifier.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.h"
#include "app/headless_runner.h"
#include "app/input_script.h"
#include "base/private_folder.h"

namespace rf {
namespace {

std::string OutcomeOf(const HeadlessResult& result, int index) {
  for (const auto& s : result.scenes) {
    if (s.index == index) return s.outcome;  // the level's own first play
  }
  return "none";
}

}  // namespace

std::string LevelVerifier::SolutionPath(const std::string& scenePath) {
  return "assets/solutions/" + std::filesystem::path(scenePath).stem().string() + ".input";
}

std::vector<LevelCheck> LevelVerifier::CheckAll() {
  PrivateFolder data("ropefall-verify");
  EngineOptions options;
  options.dataDir = data.Path();
  auto engine = CreateGameEngine(options);
  std::vector<LevelCheck> checks;
  // Build index 0 is the boot scene; the levels follow it.
  for (int i = 1; i < engine->SceneCount(); ++i) checks.push_back(Check(i, engine->BuildList()[static_cast<size_t>(i)]));
  return checks;
}

LevelCheck LevelVerifier::CheckOne(const std::string& level) {
  PrivateFolder data("ropefall-verify");
  EngineOptions options;
  options.dataDir = data.Path();
  auto engine = CreateGameEngine(options);
  const auto& list = engine->BuildList();
  for (size_t i = 1; i < list.size(); ++i) {
    if (level == std::to_string(i) || list[i] == level || std::filesystem::path(list[i]).stem() == level) {
      return Check(static_cast<int>(i), list[i]);
    }
  }
  throw std::runtime_error("\"" + level + "\" is not a level of the build list (give a build index or a scene name)");
}

LevelCheck LevelVerifier::Check(int buildIndex, const std::string& path) {
  LevelCheck check;
  check.index = buildIndex;
  check.path = path;
  check.solution = SolutionPath(path);
  std::string full = std::string(ROPEFALL_SOURCE_DIR) + "/" + check.solution;
  if (!std::filesystem::exists(full)) {
    check.problem = "no solution at " + check.solution;
    return check;
  }
  HeadlessOptions run;
  run.sceneIndex = buildIndex;
  run.inputPath = full;
  run.frames = InputScript::Load(full).LastFrame() + kSettleFrames;
  check.solutionOutcome = OutcomeOf(RunHeadless(run), buildIndex);

  // Doing nothing: the tap that starts the level, then no cut. (Without the tap the level
  // never starts, which would prove nothing.)
  HeadlessOptions idle = run;
  PrivateFolder scratch("ropefall-verify");
  idle.inputPath = scratch.File("idle.input");
  { std::ofstream(idle.inputPath) << "1 press 20 20\n2 release 20 20\n"; }
  check.idleOutcome = OutcomeOf(RunHeadless(idle), buildIndex);

  if (check.solutionOutcome != "win") {
    check.problem = "its solution gives " + check.solutionOutcome + ", not a win";
  } else if (check.idleOutcome == "win") {
    check.problem = "it is won by doing nothing";
  }
  return check;
}

bool LevelVerifier::Report(const std::vector<LevelCheck>& checks, std::ostream& out) {
  bool ok = !checks.empty();
  for (const auto& c : checks) {
    if (c.problem.empty()) {
      out << "ok   " << c.index << " " << c.path << ": solution wins, doing nothing gives " << c.idleOutcome << "\n";
    } else {
      ok = false;
      out << "FAIL " << c.index << " " << c.path << ": " << c.problem << "\n";
    }
  }
  if (checks.empty()) out << "FAIL the build list has no levels after the boot scene\n";
  return ok;
}

}  // namespace rf
