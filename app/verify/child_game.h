#pragma once
// Plays one level headless in a child process of this program, so that many runs go at
// once without sharing an engine, and reads back the level's first play. The children
// are run servers (ServedChild) kept for the next run: one per thread that plays at a
// time, each started once for all its runs. Safe to call from many threads.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/verify/level_player.h"
#include "app/verify/served_child.h"

namespace rf {

class ChildGame : public LevelPlayer {
 public:
  // Runs `program`, this one (found through /proc/self/exe) when empty.
  explicit ChildGame(std::string program = "");
  ChildGame(const ChildGame&) = delete;
  ChildGame& operator=(const ChildGame&) = delete;

  SceneRecord Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                  bool stopAtOutcome) const override;
  // One a core this process may run on.
  unsigned Workers() const override;

 private:
  std::unique_ptr<ServedChild> Take() const;
  void Keep(std::unique_ptr<ServedChild> child) const;

  std::string _exe;
  mutable std::mutex _mutex;
  mutable std::vector<std::unique_ptr<ServedChild>> _idle;  // under _mutex
};

}  // namespace rf
