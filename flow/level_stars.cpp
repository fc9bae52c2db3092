/*
 * Counts stars during play and writes the best result per scene file to the preferences. The first
 * finish signal, won or lost, closes the count, and only a win is stored.
 */
#include "flow/level_stars.h"

#include <algorithm>
#include <filesystem>

#include "kernel/class_builder.h"
#include "kernel/preferences.h"

namespace rf {

RF_DEFINE_CLASS(LevelStars, "LevelStars") {
  d.Sub("OnStar", &LevelStars::OnStar);
  d.Sub("OnFinishLevel", &LevelStars::OnFinishLevel);
}

std::string LevelStars::BestKey(const std::string& scenePath) {
  // Folder and extension are dropped, so scenes with the same file name share one record.
  return "Stars_" + std::filesystem::path(scenePath).stem().string();
}

int32_t LevelStars::Best(const Preferences& prefs, const std::string& scenePath) {
  return std::clamp(prefs.GetInt(BestKey(scenePath), 0), 0, kStarsPerLevel);
}

bool LevelStars::EverWon(const Preferences& prefs, const std::string& scenePath) {
  return prefs.HasKey(BestKey(scenePath));
}

void LevelStars::KeepBest(Preferences& prefs, const std::string& scenePath, int32_t stars) {
  const std::string key = BestKey(scenePath);
  stars = std::clamp(stars, 0, kStarsPerLevel);
  // A first win with 0 stars is stored as well, since EverWon looks only for the key.
  if (!prefs.HasKey(key) || prefs.GetInt(key, 0) < stars) prefs.SetInt(key, stars);
}

void LevelStars::OnSyncStart() { GetEngine().Reports().ReportTally("stars", _collected); }

void LevelStars::OnStar(StarCollected /*obj*/) {
  // A star touched after the level ended (a weight still falling) does not count.
  if (_finished) return;
  _collected = std::min(_collected + 1, kStarsPerLevel);
  GetEngine().Reports().ReportTally("stars", _collected);
}

void LevelStars::OnFinishLevel(FinishSignal obj) {
  if (_finished) return;
  // Set before the win test, so a win signalled after a loss changes nothing.
  _finished = true;
  if (!obj.IsWin) return;
  _result = _collected;
  KeepBest(GetEngine().Prefs(), GetEngine().ActiveScenePath(), _result);
}

}  // namespace rf
