#pragma once
// The editor's solver in a browser page: the page runs LayoutSolver in a worker of its own
// (web/solver_worker.js, a second instance of this program under --solve-layout), so the
// editor's frames never wait on the search and the two games share nothing. This side
// hands the page each new layout and reads back the worker's latest answer line.
#include <string>

#include "flow/editor/level_solver.h"

namespace rf {

class PageSolver : public LevelSolver {
 public:
  ~PageSolver() override;

  void Solve(const std::string& sceneText) override;
  void Cancel() override;
  SolverAnswer Answer() override;

 private:
  SolverAnswer _answer;
  int _version = -1;  // of the page's answer last read
};

}  // namespace rf
