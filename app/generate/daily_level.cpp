/*
 * Maps a date text to the generator's input by arithmetic alone, so nothing is stored and equal
 * dates give equal levels. 1970-01-01, a Thursday, has day count 0, so its seed is the bare salt
 * and its difficulty 2 + 0.5 * 3 = 3.5.
 */
#include "app/generate/daily_level.h"

#include <chrono>

#include "flow/daily/daily_date.h"

namespace rf {
namespace {

constexpr uint64_t kDailySalt = 0x5EED0000ull;  // keeps daily seeds apart from small hand-given ones
constexpr double kMondayDifficulty = 2;
constexpr double kDifficultyStep = 0.5;

}  // namespace

std::optional<DailySeed> DailyLevel::For(const std::string& date) {
  const auto parsed = DailyDate::Parse(date);
  if (!parsed) return std::nullopt;
  const std::chrono::sys_days days(parsed->Day().time_since_epoch());
  // An earlier day has a negative count, which the unsigned cast below would wrap.
  if (days < std::chrono::sys_days(std::chrono::year(1970) / 1 / 1)) return std::nullopt;
  const unsigned weekday = std::chrono::weekday(days).iso_encoding();  // 1 Monday .. 7 Sunday
  DailySeed out;
  out.seed = kDailySalt + static_cast<uint64_t>(days.time_since_epoch().count());
  out.difficulty = kMondayDifficulty + kDifficultyStep * (weekday - 1);
  out.name = parsed->LevelName();
  return out;
}

}  // namespace rf
