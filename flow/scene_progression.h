#pragma once
// The level order and the player's stored progress. Build index 0 is the boot scene and
// 1 to N - 1 are the levels. Every value lives in the preferences store and is read at
// each use, so a scene load (which makes a new SceneProgression) loses nothing. Level
// starts, finishes and fails go to the scene's AnalyticsHandler.
#include <cstdint>
#include <optional>

#include "core/injected_mono.h"

namespace rf {

class AnalyticsHandler;

class SceneProgression : public InjectedMono {
  RF_CLASS(SceneProgression, InjectedMono)

 public:
  static constexpr const char* kCurrentSceneKey = "CurrentScene";
  static constexpr const char* kTotalFinishedScenesKey = "TotalFinishedScenes";
  static constexpr const char* kLastLoadedSceneKey = "LastLoadedRandom";
  // Set when the player was sent back to earn stars: the next level scene opens the map.
  static constexpr const char* kOpenMapKey = "OpenMapAtStart";

  SceneProgression() = default;

  // Build index of the level to play next; beyond the last level once all are passed.
  int32_t CurrentScene() const;
  // The player's level number as shown and reported: 1 before any level is finished.
  int32_t TotalFinishedScenes() const;

  // Reports a fail and plays the stored current level again, without its start menu
  // (LevelRetry); a scene file outside the build list is loaded again.
  void ReloadScene();
  // Reports a finish, moves the progress on and loads the next level; past the last
  // level, a random one from build index 2 on (isFinalRandom) or the last one again.
  void LoadNextScene(bool isFinalRandom);
  // From the boot scene: loads the stored level, correcting a value outside the build.
  void LoadNextSceneFromFirstScene();

  // From the level map: plays an unlocked level, the player's current one as usual and
  // any other as a replay; a locked one is refused with a warning.
  void PlayLevel(int32_t buildIndex);
  // Whether this scene is a replay: its ends are reported as a replay's, a loss or a
  // restart plays it again and the next level is the next unlocked one.
  bool IsReplay() const;
  // The number the level shows: the level number, or a replay's own build index.
  int32_t LevelNumber() const;

  // Whole seconds from start to now (seconds of the engine's clock), truncated; 0 when
  // now is earlier, and capped at the largest 32-bit value.
  static int32_t WholeSecondsBetween(double start, double now);

 protected:
  void OnSyncAfterStart() override;

 private:
  int32_t LastLoadedScene() const;
  void SetCurrentScene(int32_t value);
  void SetTotalFinishedScenes(int32_t value);
  void SetLastLoadedScene(int32_t value);
  // A stored level beyond the build falls back to the last random pick or the last level.
  void ClampCurrentSceneToBuild();
  // Whole seconds since this level started; 0 where no level started (the boot scene).
  int32_t ElapsedSeconds() const;
  int32_t Stored(const char* key, int32_t fallback) const;
  void Store(const char* key, int32_t value);
  void Load(int32_t buildIndex);
  // Loads the level, or, while its chapter asks for stars, a replay that earns them.
  void LoadOrHuntStars(int32_t level);

  Ref<AnalyticsHandler> _analytics;
  // The engine's real time at the level's start, so that headless runs report the
  // game's time; none in the boot scene.
  std::optional<double> _startLevel;
};

}  // namespace rf
