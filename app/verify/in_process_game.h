#pragma once
// Plays a level in this process and thread, one play after another: what a run server
// does for its parent, and what the page's solver does, which has neither child
// processes nor threads. Each play is a game of its own, made and ended within the call.
#include "app/verify/level_player.h"

namespace rf {

class InProcessGame : public LevelPlayer {
 public:
  SceneRecord Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                  bool stopAtOutcome) const override;
  unsigned Workers() const override { return 1; }
};

}  // namespace rf
