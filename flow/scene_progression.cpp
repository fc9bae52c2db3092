#include "flow/scene_progression.h"

#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "base/log.h"
#include "flow/chapter_gate.h"
#include "flow/level_replay.h"
#include "flow/level_retry.h"
#include "kernel/class_builder.h"
#include "kernel/preferences.h"
#include "services/analytics_handler.h"

namespace rf {

RF_DEFINE_CLASS(SceneProgression, "SceneProgression") { d.In("_analytics", &SceneProgression::_analytics); }

int32_t SceneProgression::Stored(const char* key, int32_t fallback) const {
  return GetEngine().Prefs().GetInt(key, fallback);
}

void SceneProgression::Store(const char* key, int32_t value) { GetEngine().Prefs().SetInt(key, value); }

int32_t SceneProgression::CurrentScene() const { return Stored(kCurrentSceneKey, 1); }
int32_t SceneProgression::TotalFinishedScenes() const { return Stored(kTotalFinishedScenesKey, 1); }
int32_t SceneProgression::LastLoadedScene() const { return Stored(kLastLoadedSceneKey, -1); }
void SceneProgression::SetCurrentScene(int32_t value) { Store(kCurrentSceneKey, value); }
void SceneProgression::SetTotalFinishedScenes(int32_t value) { Store(kTotalFinishedScenesKey, value); }
void SceneProgression::SetLastLoadedScene(int32_t value) { Store(kLastLoadedSceneKey, value); }

int32_t SceneProgression::WholeSecondsBetween(double start, double now) {
  const double seconds = std::trunc(now - start);
  if (!(seconds > 0)) return 0;
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(seconds);
}

int32_t SceneProgression::ElapsedSeconds() const {
  return _startLevel ? WholeSecondsBetween(*_startLevel, GetEngine().GetTime().RealTimeSinceStart()) : 0;
}

void SceneProgression::OnSyncAfterStart() {
  if (GetEngine().ActiveSceneIndex() < 1) return;
  if (IsReplay()) {
    if (_analytics) _analytics->ReplayStart(GetEngine().ActiveSceneIndex());
    _startLevel = GetEngine().GetTime().RealTimeSinceStart();
    return;
  }
  LevelReplay(GetEngine()).NoteReached(GetEngine().ActiveSceneIndex());
  if (_analytics) {
    _analytics->LevelStart(TotalFinishedScenes());
  } else {
    Log::Error(fmt::format("SceneProgression on \"{}\" has no AnalyticsHandler; the level start is not reported.",
                           GetObject().Name()));
  }
  _startLevel = GetEngine().GetTime().RealTimeSinceStart();
}

void SceneProgression::ClampCurrentSceneToBuild() {
  const int32_t count = GetEngine().SceneCount();
  if (CurrentScene() >= count) {
    // The random pick too may lie outside a build that an update shortened.
    const int32_t lastRandom = LastLoadedScene();
    SetCurrentScene(lastRandom >= 1 && lastRandom < count ? lastRandom : count - 1);
  }
  // A damaged or hand-edited store may hold 0 or less; the boot scene is never a level.
  if (CurrentScene() <= 0) SetCurrentScene(1);
}

void SceneProgression::Load(int32_t buildIndex) {
  if (GetEngine().SceneCount() < 2) {
    Log::Error("The build has no level to load; it holds only the boot scene.");
    return;
  }
  GetEngine().LoadScene(buildIndex);
}

void SceneProgression::LoadNextSceneFromFirstScene() {
  LevelReplay(GetEngine()).ClearReplay();
  LevelRetry(GetEngine()).Clear();
  ClampCurrentSceneToBuild();
  LoadOrHuntStars(CurrentScene());
}

void SceneProgression::LoadOrHuntStars(int32_t level) {
  const ChapterGate gate(GetEngine());
  if (gate.IsOpenAt(level)) {
    Load(level);
    return;
  }
  // The player's level stays where it is; an earlier one is replayed for its stars,
  // with the map open on the chapter that asks for them.
  const int32_t hunt = gate.StarHunt(level);
  LevelReplay(GetEngine()).MarkReplay(hunt);
  GetEngine().Prefs().SetInt(kOpenMapKey, 1);
  Load(hunt);
}

void SceneProgression::ReloadScene() {
  Engine& engine = GetEngine();
  LevelRetry retry(engine);
  if (engine.ActiveSceneIndex() < 0) {
    // A scene file outside the build list (--scene PATH) plays again, not a level of it.
    retry.Mark(-1);
    engine.ReloadActiveScene();
    return;
  }
  if (IsReplay()) {
    const int32_t level = engine.ActiveSceneIndex();
    if (_analytics) _analytics->ReplayFail(level, ElapsedSeconds());
    retry.Mark(level);
    Load(level);
    return;
  }
  ClampCurrentSceneToBuild();
  if (_analytics) _analytics->LevelFail(TotalFinishedScenes(), ElapsedSeconds());
  retry.Mark(CurrentScene());
  Load(CurrentScene());
}

void SceneProgression::LoadNextScene(bool isFinalRandom) {
  if (GetEngine().ActiveSceneIndex() < 0) {
    // A level from outside the build list (the daily level, a link, a file) is none of
    // the player's own: their level comes next, the count of levels as it was.
    LoadNextSceneFromFirstScene();
    return;
  }
  if (IsReplay()) {
    const int32_t level = GetEngine().ActiveSceneIndex();
    if (_analytics) _analytics->ReplayFinish(level, ElapsedSeconds());
    const LevelReplay replay(GetEngine());
    const int32_t next = replay.NextAfter(level);
    // Still short of the stars the player's chapter asks for: the map says how many.
    if (next != level + 1 && !ChapterGate(GetEngine()).IsOpenAt(replay.CurrentLevel())) {
      GetEngine().Prefs().SetInt(kOpenMapKey, 1);
    }
    PlayLevel(next);
    return;
  }
  if (_analytics) _analytics->LevelFinish(TotalFinishedScenes(), ElapsedSeconds());
  // The level number stops at the largest 32-bit value rather than turning negative.
  const int32_t total = TotalFinishedScenes();
  SetTotalFinishedScenes(total == std::numeric_limits<int32_t>::max() ? total : total + 1);

  const int32_t next = GetEngine().ActiveSceneIndex() + 1;
  if (CurrentScene() < next) SetCurrentScene(next);

  const int32_t count = GetEngine().SceneCount();
  if (CurrentScene() < count) {
    LoadOrHuntStars(CurrentScene());
    return;
  }
  // Every level has been passed; CurrentScene keeps its value beyond the build.
  if (!isFinalRandom) {
    Load(count - 1);
  } else if (count == 2) {
    Load(1);
  } else {
    std::uniform_int_distribution<int32_t> pick(2, count - 1);
    const int32_t random = pick(GetEngine().Random());
    SetLastLoadedScene(random);
    Load(random);
  }
}

bool SceneProgression::IsReplay() const { return LevelReplay(GetEngine()).IsReplay(); }

int32_t SceneProgression::LevelNumber() const {
  return IsReplay() ? GetEngine().ActiveSceneIndex() : TotalFinishedScenes();
}

void SceneProgression::PlayLevel(int32_t buildIndex) {
  LevelReplay replay(GetEngine());
  if (!replay.IsUnlocked(buildIndex)) {
    Log::Warning(fmt::format("Level {} is locked; the farthest level reached is {}.", buildIndex, replay.Reached()));
    return;
  }
  if (buildIndex == replay.CurrentLevel()) {
    LoadNextSceneFromFirstScene();
    return;
  }
  replay.MarkReplay(buildIndex);
  Load(buildIndex);
}

}  // namespace rf
