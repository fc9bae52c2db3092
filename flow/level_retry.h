#pragma once
// A level played again at once: a loss, the restart button and a hint reload the level
// being played, and such a reload skips the start menu; the level waits, held, for the
// player's first press instead. The mark lives under "RetryScene" (the build index, -1
// for a scene file outside the build list) from the reload to the reloaded level's
// start menu, which uses it up; the boot scene drops one that a crash left behind.
#include <cstdint>

namespace rf {

class Engine;

class LevelRetry {
 public:
  static constexpr const char* kRetrySceneKey = "RetryScene";

  explicit LevelRetry(Engine& engine) : _engine(engine) {}

  // The scene at that build index is about to load again.
  void Mark(int32_t buildIndex);
  // Whether the active scene is such a reload; the mark is used up either way.
  bool Take();
  void Clear();

 private:
  Engine& _engine;
};

}  // namespace rf
