#pragma once
// `ropefall --solve-layout FILE`, the page's solver worker: LayoutSolver on the scene file
// in this thread alone (the worker has neither threads nor child processes), each answer
// a line on `out` (AnswerLine) as it comes. Not for people, so not in the help.
#include <ostream>
#include <string>

namespace rf {

// 0 once the work is done, whatever its answer; 1, with a message, when the file cannot be read.
int RunSolveLayout(const std::string& scenePath, std::ostream& out, std::ostream& err);

}  // namespace rf
