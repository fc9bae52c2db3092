#pragma once
// The stars of the level being played: counts those the target weight collects, and on
// the level's first finish signal, when it is a win, keeps the count as the level's
// result and raises the best count stored under "Stars_NAME" (NAME is the scene file's
// name); a best is never lowered. Every count also goes to the run's summary.
#include <cstdint>
#include <string>

#include "core/single_mono.h"
#include "flow/signals/finish_signal.h"
#include "flow/signals/star_collected.h"

namespace rf {

class Preferences;

class LevelStars : public SingleMono {
  RF_CLASS(LevelStars, SingleMono)

 public:
  static constexpr int32_t kStarsPerLevel = 3;

  LevelStars() = default;

  int32_t Collected() const { return _collected; }
  // The count the level was won with; -1 until it is won.
  int32_t Result() const { return _result; }

  // "Stars_level_04" for "assets/scenes/level_04.json".
  static std::string BestKey(const std::string& scenePath);
  // The best count a level was won with; 0 when it was never won.
  static int32_t Best(const Preferences& prefs, const std::string& scenePath);
  // Whether the level was ever won since stars were kept.
  static bool EverWon(const Preferences& prefs, const std::string& scenePath);
  // Stores the count when it beats the stored best (or none is stored yet).
  static void KeepBest(Preferences& prefs, const std::string& scenePath, int32_t stars);

 protected:
  void OnSyncStart() override;

 private:
  void OnStar(StarCollected obj);
  void OnFinishLevel(FinishSignal obj);

  int32_t _collected = 0;
  int32_t _result = -1;
  bool _finished = false;
};

}  // namespace rf
