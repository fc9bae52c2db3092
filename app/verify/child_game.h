#pragma once
// Plays one level headless in a child process of this program, so that many runs go at
// once without sharing an engine, and reads the level's line of the run's summary.
#include <string>

#include "app/headless_runner.h"

namespace rf {

class ChildGame {
 public:
  ChildGame();  // this program, found through /proc/self/exe
  // The level's first play: its outcome ("win", "loss", "none") and its stars (0 when
  // the summary names none). A run that fails to start or crashes gives "none".
  SceneRecord Play(int buildIndex, const std::string& inputPath, long frames) const;

 private:
  std::string _exe;
};

}  // namespace rf
