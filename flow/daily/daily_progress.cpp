#include "flow/daily/daily_progress.h"

#include <fmt/format.h>

#include "flow/level_stars.h"
#include "platform/preferences.h"

namespace rf {

bool DailyProgress::Won(const DailyDate& day) const { return LevelStars::EverWon(_prefs, day.LevelName()); }

int32_t DailyProgress::Stars(const DailyDate& day) const { return LevelStars::Best(_prefs, day.LevelName()); }

int32_t DailyProgress::Streak(const DailyDate& today) const {
  DailyDate day = Won(today) ? today : today.Previous();
  int32_t streak = 0;
  while (streak < kLongestStreak && Won(day)) {
    ++streak;
    day = day.Previous();
  }
  return streak;
}

std::string DailyProgress::Status(const DailyDate& today) const {
  const int32_t streak = Streak(today);
  if (Won(today)) return fmt::format("★{} · STREAK {}", Stars(today), streak);
  if (streak > 0) return fmt::format("STREAK {}", streak);
  return "NEW TODAY";
}

}  // namespace rf
