#pragma once
// What the player has done with the daily levels, read from the stars kept for each day's
// level (LevelStars: a win keeps Stars_daily-YYYY-MM-DD). Nothing else is stored, so a
// clock set back or forward can neither lose a day that was won nor make one up: the
// streak is always counted back over the days themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/daily/daily_date.h"

namespace rf {

class Preferences;

// A line of the start menu as a text key with the values it is filled with.
struct DailyStatus {
  std::string key;
  std::vector<std::string> args;
};

class DailyProgress {
 public:
  // The longest streak counted back; past it the count stops (ten years of days).
  static constexpr int32_t kLongestStreak = 3660;

  explicit DailyProgress(const Preferences& prefs) : _prefs(prefs) {}

  bool Won(const DailyDate& day) const;
  // The best count the day's level was won with; 0 when it was not won.
  int32_t Stars(const DailyDate& day) const;
  // Days in a row with a win that end today, or yesterday while today is still open (a
  // player has until midnight to keep it). A day missed out ends the streak; a win
  // dated after today (the clock was set back) does not count until that day comes.
  int32_t Streak(const DailyDate& today) const;
  // The start menu's line under DAILY: "NEW TODAY" (daily.new), "STREAK 3"
  // (daily.streak), or after today's win "★2 · STREAK 3" (daily.won: stars, streak).
  DailyStatus Status(const DailyDate& today) const;

 private:
  const Preferences& _prefs;
};

}  // namespace rf
