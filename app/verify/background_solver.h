#pragma once
// The editor's solver natively: LayoutSolver on a worker thread, its searches in child
// processes of this program (`verify --search`, stopped as soon as the layout changes)
// and the win map's runs in child processes on every core.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/headless_runner.h"
#include "app/verify/child_process.h"
#include "app/verify/layout_solver.h"
#include "base/private_folder.h"
#include "flow/editor/level_solver.h"

namespace rf {

class BackgroundSolver : public LevelSolver {
 public:
  // Runs `program` (this one when empty) for the searches and plays.
  explicit BackgroundSolver(std::string program = "");
  ~BackgroundSolver() override;

  void Solve(const std::string& sceneText) override;
  void Cancel() override;
  SolverAnswer Answer() override;

 private:
  // One layout's work; an edit cancels it and starts another without waiting for it.
  struct Run {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::shared_ptr<ChildProcess> search;  // the search running now (under _mutex)
    std::thread thread;
  };
  void Work(Run& run, const std::string& scenePath, int starsInLayout);
  // A search in a child process, stopped when the run is cancelled.
  LayoutSolver::Search Find(Run& run, const std::string& scenePath, int stars);
  // One play of the layout with a script: its outcome and stars.
  SceneRecord Play(const std::string& scenePath, const std::string& script, long frames);
  // Shows the answer while its run is the current one.
  void Publish(const Run& run, const SolverAnswer& answer);
  void JoinFinished(bool all);

  std::string _program;
  PrivateFolder _scratch;
  std::mutex _mutex;
  SolverAnswer _answer;
  std::shared_ptr<Run> _current;
  std::vector<std::shared_ptr<Run>> _retired;  // cancelled runs winding down
  std::atomic<int> _files{0};
};

}  // namespace rf
