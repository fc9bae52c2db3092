#include "app/verify/background_solver.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "app/headless_runner.h"
#include "app/input_script.h"
#include "app/verify/parallel_tasks.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_mapper.h"

namespace rf {
namespace {

constexpr int kAllStars = 3;
constexpr int kOutsideBuildList = -1;  // the build index a scene file plays under
constexpr const char* kStarTemplate = "assets/templates/star.json";

int StarsIn(const std::string& sceneText) {
  int stars = 0;
  for (size_t at = sceneText.find(kStarTemplate); at != std::string::npos; at = sceneText.find(kStarTemplate, at + 1))
    ++stars;
  return stars;
}

std::string LastLine(const std::string& text) {
  std::istringstream lines(text);
  std::string last;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) last = line;
  }
  return last;
}

}  // namespace

BackgroundSolver::BackgroundSolver(std::string program)
    : _program(std::move(program)), _scratch("ropefall-editor-solver") {}

BackgroundSolver::~BackgroundSolver() {
  Cancel();
  JoinFinished(true);
}

void BackgroundSolver::Solve(const std::string& sceneText) {
  Cancel();
  JoinFinished(false);
  const std::string path = _scratch.File(fmt::format("layout-{}.json", _files++));
  std::ofstream(path, std::ios::binary) << sceneText;
  _starsInLayout = StarsIn(sceneText);
  auto run = std::make_shared<Run>();
  {
    std::lock_guard lock(_mutex);
    _current = run;
    _answer = {SolverAnswer::State::Working};
  }
  run->thread = std::thread([this, run, path] {
    Work(*run, path);
    run->done = true;
  });
}

void BackgroundSolver::Cancel() {
  std::lock_guard lock(_mutex);
  if (_current) {
    _current->cancelled = true;
    if (_current->search) _current->search->Stop();
    _retired.push_back(std::move(_current));
    _current.reset();
  }
  _answer = {SolverAnswer::State::Idle};
}

void BackgroundSolver::JoinFinished(bool all) {
  std::vector<std::shared_ptr<Run>> joining;
  {
    std::lock_guard lock(_mutex);
    for (auto it = _retired.begin(); it != _retired.end();) {
      if (all || (*it)->done) {
        joining.push_back(std::move(*it));
        it = _retired.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& run : joining) {
    if (run->thread.joinable()) run->thread.join();
  }
}

SolverAnswer BackgroundSolver::Answer() {
  std::lock_guard lock(_mutex);
  return _answer;
}

void BackgroundSolver::Publish(const Run& run, const SolverAnswer& answer) {
  std::lock_guard lock(_mutex);
  if (_current.get() == &run && !run.cancelled) _answer = answer;
}

BackgroundSolver::Search BackgroundSolver::Find(Run& run, const std::string& scenePath, int stars) {
  auto child = std::make_shared<ChildProcess>(_program);
  {
    std::lock_guard lock(_mutex);
    if (run.cancelled) return {};
    run.search = child;
  }
  std::vector<std::string> args = {"verify", "--search", scenePath};
  if (stars > 0) args.insert(args.end(), {"--stars", std::to_string(stars)});
  const ChildResult result = child->Run(args);
  {
    std::lock_guard lock(_mutex);
    run.search.reset();
  }
  Search search;
  if (result.exited && result.status == 0 && !result.out.empty()) {
    search.outcome = Search::Outcome::Found;
    search.script = result.out;
  } else if (result.exited && result.err.find("no winning script found") != std::string::npos) {
    search.outcome = Search::Outcome::NotFound;
  } else {
    search.why = LastLine(result.err);
  }
  return search;
}

SceneRecord BackgroundSolver::Play(const std::string& scenePath, const std::string& script, long frames) {
  const std::string path = _scratch.File(fmt::format("script-{}.input", _files++));
  std::ofstream(path) << script;
  const ChildResult run = ChildProcess(_program).Run(
      {"--headless", "--scene", scenePath, "--input", path, "--frames", std::to_string(frames), "--stop-at-outcome"});
  std::vector<SceneRecord> scenes;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (auto scene = ParseSceneLine(line)) scenes.push_back(*scene);
  }
  if (!run.exited || run.status != 0) return SceneRecord{kOutsideBuildList, "", SceneRecord::kCrashed, 0};
  return FirstPlayOf(scenes, kOutsideBuildList);
}

bool BackgroundSolver::Measure(Run& run, const std::string& scenePath, const std::string& script,
                               SolverAnswer& answer) {
  const InputScript parsed = InputScript::Parse(script, "the found script");
  const ScriptStrokes strokes(parsed);
  auto play = [&](const std::string& text, long frames) {
    if (run.cancelled) return SceneRecord{kOutsideBuildList, "", "none", 0};
    return Play(scenePath, text, frames);
  };
  const SceneRecord played = play(script, parsed.LastFrame() + WinMapper::kSettleFrames);
  answer.strokes = static_cast<int>(strokes.Play().size());
  answer.stars = played.outcome == "win" ? played.stars : 0;
  answer.script = script;
  // The map's runs spread over the machine's cores.
  WinMap map(false);
  auto tasks = WinMapper::Tasks(strokes, play, map);
  RunInParallel(tasks);
  answer.window = map.Window();
  return !run.cancelled;
}

void BackgroundSolver::Work(Run& run, const std::string& scenePath) {
  const Search plain = Find(run, scenePath, 0);
  if (run.cancelled) return;
  if (plain.outcome == Search::Outcome::NotFound) {
    Publish(run, {SolverAnswer::State::NotFound});
    return;
  }
  if (plain.outcome == Search::Outcome::Failed) {
    SolverAnswer failed{SolverAnswer::State::Unavailable};
    failed.note = "the solver failed: " + (plain.why.empty() ? std::string("no answer") : plain.why);
    Publish(run, failed);
    return;
  }
  SolverAnswer answer{SolverAnswer::State::Found};
  if (!Measure(run, scenePath, plain.script, answer)) return;
  Publish(run, answer);
  if (answer.stars >= kAllStars || _starsInLayout < kAllStars) return;
  const Search stars = Find(run, scenePath, kAllStars);
  if (run.cancelled || stars.outcome != Search::Outcome::Found) return;
  SolverAnswer better{SolverAnswer::State::Found};
  if (Measure(run, scenePath, stars.script, better) && better.stars > answer.stars) Publish(run, better);
}

}  // namespace rf
