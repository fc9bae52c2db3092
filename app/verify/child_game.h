#pragma once
// Plays one level headless in a child process of this program, so that many runs go at
// once without sharing an engine, and reads back the level's first play. The children
// are run servers (ServedChild) kept for the next run: one per thread that plays at a
// time, each started once for all its runs. Safe to call from many threads.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/verify/served_child.h"

namespace rf {

class ChildGame {
 public:
  static constexpr int kOutsideBuildList = -1;  // the build index a scene file plays under

  // Runs `program`, this one (found through /proc/self/exe) when empty.
  explicit ChildGame(std::string program = "");
  ChildGame(const ChildGame&) = delete;
  ChildGame& operator=(const ChildGame&) = delete;

  // The level's first play: its outcome ("win", "loss", "none") and its stars (0 when
  // the summary names none). A run that fails to start or crashes gives
  // SceneRecord::kCrashed.
  SceneRecord Play(int buildIndex, const std::string& inputPath, long frames) const;
  // The same, ending the run once the level is won or lost; plays the scene file
  // `scenePath` (outside the build list) instead when it is not empty.
  SceneRecord PlayUntilOutcome(int buildIndex, const std::string& scenePath, const std::string& inputPath,
                               long frames) const;

 private:
  SceneRecord Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                  bool stopAtOutcome) const;
  std::unique_ptr<ServedChild> Take() const;
  void Keep(std::unique_ptr<ServedChild> child) const;

  std::string _exe;
  mutable std::mutex _mutex;
  mutable std::vector<std::unique_ptr<ServedChild>> _idle;  // under _mutex
};

}  // namespace rf
