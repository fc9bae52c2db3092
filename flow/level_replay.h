#pragma once
// What the level map may open, and replays. The farthest level the player has reached
// is kept under "HighestScene"; every level up to it is unlocked, unless its chapter
// still asks for stars (ChapterGate). Playing an unlocked
// level other than the player's current one is a replay: the level's build index is kept
// under "ReplayScene" while it plays, and the stored progress (CurrentScene,
// TotalFinishedScenes, LastLoadedRandom) stays as it was.
#include <cstdint>

namespace rf {

class Engine;

class LevelReplay {
 public:
  static constexpr const char* kHighestSceneKey = "HighestScene";
  static constexpr const char* kReplaySceneKey = "ReplayScene";

  explicit LevelReplay(Engine& engine) : _engine(engine) {}

  // The level the stored progress plays (what the boot scene would load).
  int32_t CurrentLevel() const;
  // The farthest level reached: 1 to N - 1, or 0 in a build without levels.
  int32_t Reached() const;
  bool IsUnlocked(int32_t buildIndex) const;
  // Whether the level was finished at least once: passed on the way or won.
  bool IsFinished(int32_t buildIndex) const;
  // Whether the scene playing is a replay.
  bool IsReplay() const;
  // Where NEXT goes after the replay of a level: the next unlocked level, or the
  // player's current level after the farthest, or, while that level's chapter asks for
  // stars, a level to earn them in.
  int32_t NextAfter(int32_t buildIndex) const;

  // A session started at a level named by hand (the command line's --scene-index): on a
  // fresh data folder the player's progress begins at that level, so it is labelled and
  // reloaded as itself; with progress stored, any level but the player's own plays as a
  // replay. The boot scene and indices outside the build change nothing.
  void StartAt(int32_t buildIndex);

  void NoteReached(int32_t buildIndex);
  void MarkReplay(int32_t buildIndex);
  void ClearReplay();

 private:
  int32_t LevelCount() const;  // N - 1

  Engine& _engine;
};

}  // namespace rf
