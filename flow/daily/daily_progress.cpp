/*
 * Works out wins, stars and streaks from the stars kept under each day's level name, reading them
 * again on each call.
 */
#include "flow/daily/daily_progress.h"

#include "flow/level_stars.h"
#include "kernel/preferences.h"

namespace rf {

bool DailyProgress::Won(const DailyDate& day) const { return LevelStars::EverWon(_prefs, day.LevelName()); }

int32_t DailyProgress::Stars(const DailyDate& day) const { return LevelStars::Best(_prefs, day.LevelName()); }

int32_t DailyProgress::Streak(const DailyDate& today) const {
  // With today not yet won, counting starts at yesterday: wins on the 3rd, 4th and 5th still give
  // 3 on the 6th.
  DailyDate day = Won(today) ? today : today.Previous();
  int32_t streak = 0;
  while (streak < kLongestStreak && Won(day)) {
    ++streak;
    day = day.Previous();
  }
  return streak;
}

DailyStatus DailyProgress::Status(const DailyDate& today) const {
  const std::string streak = std::to_string(Streak(today));
  // Tested before the streak, which is at least 1 after today's win and would match too.
  if (Won(today)) return {"daily.won", {std::to_string(Stars(today)), streak}};
  if (streak != "0") return {"daily.streak", {streak}};
  return {"daily.new", {}};
}

}  // namespace rf
