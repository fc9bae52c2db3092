/*
 * Runs a LayoutSolver over one scene file. The file's text is read only to count its stars, while
 * searches and plays are given its path. Both callbacks share one InProcessGame, and with one
 * worker everything happens in the calling thread, each answer being written and flushed as the
 * solver tells it.
 */
#include "app/verify/layout_solve_command.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/verify/answer_line.h"
#include "app/verify/in_process_game.h"
#include "app/verify/layout_solver.h"
#include "app/verify/solution_search.h"
#include "base/log.h"
#include "base/private_folder.h"

namespace rf {

int RunSolveLayout(const std::string& scenePath, std::ostream& out, std::ostream& err) {
  std::ifstream file(scenePath, std::ios::binary);
  std::ostringstream text;
  if (!(file && text << file.rdbuf())) {
    err << "ropefall: cannot read the layout " << scenePath << "\n";
    return 1;
  }
  Log::SetEcho(false);
  const InProcessGame game;
  PrivateFolder scratch("ropefall-page-solver");
  int files = 0;
  auto find = [&](int stars) {
    LayoutSolver::Search search;
    std::ostringstream quiet;
    // An exception leaves the outcome at its default, Failed, so Solve reports its message as a
    // note instead of the program ending.
    try {
      const SearchResult found = SolutionSearch(scenePath, stars).Using(game).Run(quiet);
      search.outcome = found.found ? LayoutSolver::Search::Outcome::Found : LayoutSolver::Search::Outcome::NotFound;
      search.script = found.script;
    } catch (const std::exception& e) {
      search.why = e.what();
    }
    return search;
  };
  auto play = [&](const std::string& script, long frames) {
    const std::string path = scratch.File(fmt::format("script-{}.input", files++));
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game opens it.
    std::ofstream(path) << script;
    return game.PlayUntilOutcome(LevelPlayer::kOutsideBuildList, scenePath, path, frames);
  };
  const LayoutSolver solver(find, play, 1);
  solver.Solve(
      LayoutSolver::StarsIn(text.str()), [] { return false; },
      [&](const SolverAnswer& answer) { out << AnswerLine::Write(answer) << std::endl; });
  return 0;
}

}  // namespace rf
