/*
 * Passes layouts to the page's solver and reads its answers back through small JavaScript
 * functions. The page numbers its answers with a version, and Answer fetches and parses the line
 * only when that number differs from the one last noted; otherwise it returns the stored answer.
 */
#include "app/page_solver.h"

#ifdef __EMSCRIPTEN__
#include <vector>

#include <emscripten.h>

#include "app/verify/answer_line.h"

// The page's side is Module.ropefallSolver (web/page.js); a page without it, or without
// workers, has no solver.
// clang-format off
EM_JS(int, page_solve, (const char* layout), {
  return Module.ropefallSolver && Module.ropefallSolver.solve(UTF8ToString(layout)) ? 1 : 0;
});
EM_JS(void, page_solve_cancel, (), { if (Module.ropefallSolver) Module.ropefallSolver.cancel(); });
EM_JS(int, page_answer_version, (), { return Module.ropefallSolver ? Module.ropefallSolver.version : 0; });
// The extra byte holds the terminating zero, so the buffer needs one byte even when there is no
// solver and the text is empty.
EM_JS(int, page_answer_bytes, (), {
  return Module.ropefallSolver ? lengthBytesUTF8(Module.ropefallSolver.answer) + 1 : 1;
});
EM_JS(void, page_answer, (char* out, int size), {
  stringToUTF8(Module.ropefallSolver ? Module.ropefallSolver.answer : "", out, size);
});
// clang-format on

namespace rf {

PageSolver::~PageSolver() { page_solve_cancel(); }

void PageSolver::Solve(const std::string& sceneText) {
  if (page_solve(sceneText.c_str())) {
    _answer = {SolverAnswer::State::Working};
    // No page version of 0 or above equals -1, so the next Answer call reads the page's line.
    _version = -1;
  } else {
    _answer = {SolverAnswer::State::Unavailable};
    _version = page_answer_version();
  }
}

void PageSolver::Cancel() {
  page_solve_cancel();
  _answer = {SolverAnswer::State::Idle};
  // Noting the current version keeps Idle in place: Answer would otherwise read the cancelled
  // layout's last line over it.
  _version = page_answer_version();
}

SolverAnswer PageSolver::Answer() {
  const int version = page_answer_version();
  if (version == _version) return _answer;
  _version = version;
  std::vector<char> line(static_cast<size_t>(page_answer_bytes()));
  page_answer(line.data(), static_cast<int>(line.size()));
  // A line that does not parse leaves the former answer standing, and it is not read again until
  // the version changes.
  if (auto answer = AnswerLine::Read(line.data())) _answer = *answer;
  return _answer;
}

}  // namespace rf
#endif
