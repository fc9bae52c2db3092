#pragma once
// What the editor asks of a solver: work on a layout in the background while the player
// edits, and say what it found. The program provides one (the engine of `verify
// --search`); without one the editor says that no solver came with this build.
#include <string>

namespace rf {

struct SolverAnswer {
  enum class State { Idle, Working, Found, NotFound, Unavailable } state = State::Idle;
  int strokes = 0;     // cuts and taps of the found script, the start tap not counted
  int window = 0;      // frames the deciding stroke may come early or late and still win
  int stars = 0;       // stars the found script collects
  std::string script;  // the found input script, one event a line
  std::string note;    // why there is no answer (Unavailable), else empty
};

class LevelSolver {
 public:
  virtual ~LevelSolver() = default;
  // Starts on this scene text, dropping any work on an earlier one.
  virtual void Solve(const std::string& sceneText) = 0;
  // Stops working; the answer goes back to Idle.
  virtual void Cancel() = 0;
  // The latest answer, for the layout last given to Solve. Called once a frame.
  virtual SolverAnswer Answer() = 0;
};

}  // namespace rf
