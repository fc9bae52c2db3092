/*
 * Works out which levels may be played, which counts as current and where a replay leads. Nothing
 * is cached: each call reads the preferences again, so writes take effect at once. Levels run from
 * 1 to SceneCount - 1. The stored current scene may lie past the last level, and the methods
 * differ in whether they clamp it.
 */
#include "flow/level_replay.h"

#include <algorithm>

#include "flow/chapter_gate.h"
#include "flow/level_stars.h"
#include "flow/scene_progression.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"

namespace rf {

int32_t LevelReplay::LevelCount() const { return std::max(0, _engine.SceneCount() - 1); }

int32_t LevelReplay::CurrentLevel() const {
  const Preferences& prefs = _engine.Prefs();
  const int32_t count = _engine.SceneCount();
  int32_t current = prefs.GetInt(SceneProgression::kCurrentSceneKey, 1);
  if (current >= count) {
    const int32_t random = prefs.GetInt(SceneProgression::kLastLoadedSceneKey, -1);
    // With 22 scenes, a stored 25 and a last random level of 9 give 9; without a usable random
    // level the result is 21.
    current = random >= 1 && random < count ? random : count - 1;
  }
  return std::max(current, 1);
}

int32_t LevelReplay::Reached() const {
  const Preferences& prefs = _engine.Prefs();
  const int32_t stored =
      std::max(prefs.GetInt(kHighestSceneKey, 1), prefs.GetInt(SceneProgression::kCurrentSceneKey, 1));
  // The lower bound drops to 0 in a build without levels, because std::clamp needs its low bound
  // not above its high one.
  return std::clamp(stored, std::min(1, LevelCount()), LevelCount());
}

bool LevelReplay::IsUnlocked(int32_t buildIndex) const {
  return buildIndex >= 1 && buildIndex <= Reached() && ChapterGate(_engine).IsOpenAt(buildIndex);
}

bool LevelReplay::IsFinished(int32_t buildIndex) const {
  if (buildIndex < 1 || buildIndex > LevelCount()) return false;
  const Preferences& prefs = _engine.Prefs();
  const int32_t passed =
      std::max(prefs.GetInt(kHighestSceneKey, 1), prefs.GetInt(SceneProgression::kCurrentSceneKey, 1));
  // Uses the unclamped value, unlike Reached: with 21 levels, only a stored 22 or more shows that
  // level 21 was passed.
  return buildIndex < passed || LevelStars::EverWon(prefs, _engine.BuildList()[static_cast<size_t>(buildIndex)]);
}

bool LevelReplay::IsReplay() const {
  const int32_t active = _engine.ActiveSceneIndex();
  // The default 0 cannot match, as the active index is at least 1 here.
  return active >= 1 && _engine.Prefs().GetInt(kReplaySceneKey, 0) == active;
}

int32_t LevelReplay::NextAfter(int32_t buildIndex) const {
  // False past the last level too, since Reached stops there.
  if (IsUnlocked(buildIndex + 1)) return buildIndex + 1;
  const ChapterGate gate(_engine);
  const int32_t current = CurrentLevel();
  return gate.IsOpenAt(current) ? current : gate.StarHunt(current);
}

void LevelReplay::NoteReached(int32_t buildIndex) {
  Preferences& prefs = _engine.Prefs();
  if (buildIndex > prefs.GetInt(kHighestSceneKey, 0)) prefs.SetInt(kHighestSceneKey, buildIndex);
}

void LevelReplay::StartAt(int32_t buildIndex) {
  if (buildIndex < 1 || buildIndex >= _engine.SceneCount()) return;
  Preferences& prefs = _engine.Prefs();
  const bool fresh =
      !prefs.HasKey(SceneProgression::kCurrentSceneKey) && !prefs.HasKey(SceneProgression::kTotalFinishedScenesKey);
  if (fresh) {
    prefs.SetInt(SceneProgression::kCurrentSceneKey, buildIndex);
    prefs.SetInt(SceneProgression::kTotalFinishedScenesKey, buildIndex);
  }
  // Tested after the fresh start is stored, so that start counts as the player's own level and not
  // as a replay.
  if (buildIndex == CurrentLevel()) {
    ClearReplay();
  } else {
    MarkReplay(buildIndex);
  }
}

void LevelReplay::MarkReplay(int32_t buildIndex) { _engine.Prefs().SetInt(kReplaySceneKey, buildIndex); }

void LevelReplay::ClearReplay() {
  if (_engine.Prefs().HasKey(kReplaySceneKey)) _engine.Prefs().DeleteKey(kReplaySceneKey);
}

}  // namespace rf
