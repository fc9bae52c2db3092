/*
 * Solves the editor's layouts on worker threads, which start this same program as child processes
 * to search for scripts and play them. Solve retires the run before it and starts a new one;
 * LayoutSolver then drives Find and Play on the new thread and hands its answers to Publish. The
 * mutex guards the current run, the retired runs, the child being searched with and the answer
 * that Answer copies out.
 */
#include "app/verify/background_solver.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "app/headless_runner.h"

namespace rf {
namespace {

constexpr int kOutsideBuildList = -1;  // the build index a scene file plays under

// Blank lines are skipped, so output that ends in an empty line still yields its last message.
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
  // Cancel comes first because it moves the current run to the retired list, the only one
  // JoinFinished waits on. The threads use this object, so they must all end before its members
  // go.
  Cancel();
  JoinFinished(true);
}

void BackgroundSolver::Solve(const std::string& sceneText) {
  Cancel();
  // Clears up only runs that are already done, so the caller does not wait for a cancelled search.
  JoinFinished(false);
  // A numbered file per layout, so a retired run that is still going does not have its scene
  // replaced under it.
  const std::string path = _scratch.File(fmt::format("layout-{}.json", _files++));
  std::ofstream(path, std::ios::binary) << sceneText;
  const int stars = LayoutSolver::StarsIn(sceneText);
  auto run = std::make_shared<Run>();
  {
    std::lock_guard lock(_mutex);
    _current = run;
    _answer = {SolverAnswer::State::Working};
  }
  // The thread holds its own pointer to the run, which stays alive until the work returns even
  // after it leaves the lists.
  run->thread = std::thread([this, run, path, stars] {
    Work(*run, path, stars);
    // Set last, so a join on a run marked done has next to nothing left to wait for.
    run->done = true;
  });
}

void BackgroundSolver::Cancel() {
  std::lock_guard lock(_mutex);
  if (_current) {
    _current->cancelled = true;
    if (_current->search) _current->search->Stop();
    // Retired rather than joined here: the thread may still need the mutex held by this call.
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
  // Joined outside the lock, since a worker takes the same mutex in Find and Publish and could
  // otherwise never finish.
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
  // A retired run may still report after a newer one has started; only the current run may change
  // the answer.
  if (_current.get() == &run && !run.cancelled) _answer = answer;
}

LayoutSolver::Search BackgroundSolver::Find(Run& run, const std::string& scenePath, int stars) {
  auto child = std::make_shared<ChildProcess>(_program);
  {
    std::lock_guard lock(_mutex);
    // Checked under the same lock that stores the child: either the cancel is seen here, or Cancel
    // finds the child and stops it.
    if (run.cancelled) return {};
    run.search = child;
  }
  std::vector<std::string> args = {"verify", "--search", scenePath};
  if (stars > 0) args.insert(args.end(), {"--stars", std::to_string(stars)});
  const ChildResult result = child->Run(args);
  {
    std::lock_guard lock(_mutex);
    // The child has ended, so a later Cancel must not find it.
    run.search.reset();
  }
  LayoutSolver::Search search;
  // Three endings: status 0 with a script is a find, the search's own "no winning script" message
  // is a true negative, and anything else keeps the last error line as the reason.
  if (result.exited && result.status == 0 && !result.out.empty()) {
    search.outcome = LayoutSolver::Search::Outcome::Found;
    search.script = result.out;
  } else if (result.exited && result.err.find("no winning script found") != std::string::npos) {
    search.outcome = LayoutSolver::Search::Outcome::NotFound;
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
  // A non-zero status counts as a crash whatever scene lines were printed, so a failed load is not
  // mistaken for a script that leaves the level unfinished.
  if (!run.exited || run.status != 0) return SceneRecord{kOutsideBuildList, "", SceneRecord::kCrashed, 0};
  // A scene file plays under -1, so this picks its first play; without one the outcome is "none"
  // with 0 stars.
  return FirstPlayOf(scenes, kOutsideBuildList);
}

void BackgroundSolver::Work(Run& run, const std::string& scenePath, int starsInLayout) {
  // The callbacks capture locals by reference, which is sound because Solve is called here, while
  // they are still in scope.
  const LayoutSolver solver([&](int stars) { return Find(run, scenePath, stars); },
                            [&](const std::string& script, long frames) { return Play(scenePath, script, frames); }, 0);
  solver.Solve(
      starsInLayout, [&] { return run.cancelled.load(); }, [&](const SolverAnswer& answer) { Publish(run, answer); });
}

}  // namespace rf
