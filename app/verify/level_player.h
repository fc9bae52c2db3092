#pragma once
// Plays a level headless with an input script and reads back the level's first play:
// in child processes (ChildGame), many at once, or in this thread (InProcessGame), where
// a program without processes or threads (the page's solver) runs one play at a time.
#include <string>

#include "app/headless_runner.h"

namespace rf {

class LevelPlayer {
 public:
  static constexpr int kOutsideBuildList = -1;  // the build index a scene file plays under

  virtual ~LevelPlayer() = default;
  // The first play of build index `buildIndex`, or of the scene file `scenePath` when it
  // is not empty (under kOutsideBuildList): its outcome ("win", "loss", "none") and its
  // stars (0 when the summary names none). With `stopAtOutcome` the run ends once the
  // level is won or lost. A run that fails to start or crashes gives SceneRecord::kCrashed.
  virtual SceneRecord Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                          bool stopAtOutcome) const = 0;
  // How many plays may go at once, each on a thread of its own; 1: only in the caller's.
  virtual unsigned Workers() const = 0;

  SceneRecord Play(int buildIndex, const std::string& inputPath, long frames) const {
    return Run(buildIndex, "", inputPath, frames, false);
  }
  SceneRecord PlayUntilOutcome(int buildIndex, const std::string& scenePath, const std::string& inputPath,
                               long frames) const {
    return Run(buildIndex, scenePath, inputPath, frames, true);
  }
};

}  // namespace rf
