#pragma once
// Plays one level headless in a child process of this program, so that many runs go at
// once without sharing an engine, and reads the level's line of the run's summary.
#include <string>
#include <vector>

#include "app/headless_runner.h"

namespace rf {

class ChildGame {
 public:
  static constexpr int kOutsideBuildList = -1;  // the build index a scene file plays under

  ChildGame();  // this program, found through /proc/self/exe
  // The level's first play: its outcome ("win", "loss", "none") and its stars (0 when
  // the summary names none). A run that fails to start or crashes gives
  // SceneRecord::kCrashed.
  SceneRecord Play(int buildIndex, const std::string& inputPath, long frames) const;
  // The same, ending the run once the level is won or lost; plays the scene file
  // `scenePath` (outside the build list) instead when it is not empty.
  SceneRecord PlayUntilOutcome(int buildIndex, const std::string& scenePath, const std::string& inputPath,
                               long frames) const;

 private:
  SceneRecord Run(std::vector<std::string> args, int buildIndex) const;
  std::string _exe;
};

}  // namespace rf
