#pragma once
// The editor's solver. On a worker thread: the search of `verify --search` on the layout
// (a child process of this program, stopped as soon as the layout changes), then the
// found script played for its stars and its win map measured as `verify --stats` does,
// for the window of its deciding stroke. A plain solution is shown first; when it misses
// stars, a search for all three follows and replaces it if it finds one.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/headless_runner.h"
#include "app/verify/child_process.h"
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
  struct Search {
    enum class Outcome { Found, NotFound, Failed } outcome = Outcome::Failed;
    std::string script;
    std::string why;  // Failed: the search's last line of error
  };
  void Work(Run& run, const std::string& scenePath);
  Search Find(Run& run, const std::string& scenePath, int stars);
  // The script's strokes, stars and window; false when it was cancelled meanwhile.
  // One play of the layout with a script: its outcome and stars.
  SceneRecord Play(const std::string& scenePath, const std::string& script, long frames);
  bool Measure(Run& run, const std::string& scenePath, const std::string& script, SolverAnswer& answer);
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
  int _starsInLayout = 0;  // set before each run starts
};

}  // namespace rf
