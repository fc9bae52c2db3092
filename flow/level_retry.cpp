/*
 * Keeps a one-shot mark in the preferences by which a reloaded scene recognises its own reload.
 */
#include "flow/level_retry.h"

#include "kernel/engine.h"
#include "kernel/preferences.h"

namespace rf {

void LevelRetry::Mark(int32_t buildIndex) { _engine.Prefs().SetInt(kRetrySceneKey, buildIndex); }

bool LevelRetry::Take() {
  Preferences& prefs = _engine.Prefs();
  // Presence is tested by key because even -1 can be a real mark.
  if (!prefs.HasKey(kRetrySceneKey)) return false;
  const bool retry = prefs.GetInt(kRetrySceneKey, 0) == _engine.ActiveSceneIndex();
  prefs.DeleteKey(kRetrySceneKey);
  return retry;
}

void LevelRetry::Clear() {
  if (_engine.Prefs().HasKey(kRetrySceneKey)) _engine.Prefs().DeleteKey(kRetrySceneKey);
}

}  // namespace rf
