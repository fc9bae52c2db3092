#pragma once
// What the editor's solver does for one layout: the search of `verify --search`, then the
// found script played for its stars and its win map measured as `verify --stats` does,
// for the window of its deciding stroke. A plain solution is told first; when it misses
// stars the layout has, a search for all three follows and is told if it collects more.
// How a search and a play are made is the caller's: child processes on every core
// natively, this thread alone in the page's worker.
#include <functional>
#include <string>

#include "app/verify/win_mapper.h"
#include "flow/editor/level_solver.h"

namespace rf {

class LayoutSolver {
 public:
  struct Search {
    enum class Outcome { Found, NotFound, Failed } outcome = Outcome::Failed;
    std::string script;
    std::string why;  // Failed: the search's last line of error
  };
  // A search for a script that wins collecting at least `stars` stars.
  using Find = std::function<Search(int stars)>;
  using Cancelled = std::function<bool()>;
  using Tell = std::function<void(const SolverAnswer&)>;

  // `workers`: the win map's runs at once (0: one a core, 1: in the caller's thread).
  LayoutSolver(Find find, WinMapper::Play play, unsigned workers)
      : _find(std::move(find)), _play(std::move(play)), _workers(workers) {}

  // Tells each answer in turn (Found, NotFound or Unavailable with a note); tells nothing
  // more once `cancelled` holds, which is asked between runs.
  void Solve(int starsInLayout, const Cancelled& cancelled, const Tell& tell) const;
  // The stars a scene text places.
  static int StarsIn(const std::string& sceneText);

 private:
  // The script's strokes, stars and window; false when it was cancelled meanwhile.
  bool Measure(const std::string& script, const Cancelled& cancelled, SolverAnswer& answer) const;

  Find _find;
  WinMapper::Play _play;
  unsigned _workers;
};

}  // namespace rf
