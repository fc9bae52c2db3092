#pragma once
// A solver's answer as one line of JSON, how the page's solver worker tells the page:
//   {"state":"found","strokes":K,"window":W,"stars":S,"script":"...","note":""}
// with state one of idle, working, found, not_found, unavailable.
#include <optional>
#include <string>

#include "flow/editor/level_solver.h"

namespace rf {

class AnswerLine {
 public:
  static std::string Write(const SolverAnswer& answer);
  // None for a line that is not an answer.
  static std::optional<SolverAnswer> Read(const std::string& line);
};

}  // namespace rf
