#pragma once
// Opens the level editor from inside the game (the start menu's MAKE button). The
// program installs one, kept across scene loads, with the solver its build has; a game
// without one opens the editor without a solver.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "flow/editor/level_solver.h"
#include "kernel/behaviour.h"

namespace rf {

class EditorLauncher : public Behaviour {
  RF_CLASS(EditorLauncher, Behaviour)

 public:
  using SolverFactory = std::function<std::unique_ptr<LevelSolver>()>;

  static void Install(Engine& engine, SolverFactory makeSolver);
  // Opens the editor on a level file (a new level when empty), with the installed solver.
  static void Open(Engine& engine, const std::string& path);
  // Opens the editor on a layout without a file (a level link's level) as a new level.
  // Throws LevelError for a layout the game would refuse.
  static void OpenLayout(Engine& engine, const nlohmann::json& level);

 private:
  SolverFactory _makeSolver;
};

}  // namespace rf
