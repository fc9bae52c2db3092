#include "app/generate/daily_level.h"

#include <chrono>
#include <cstdio>

namespace rf {
namespace {

constexpr uint64_t kDailySalt = 0x5EED0000ull;  // keeps daily seeds apart from small hand-given ones
constexpr double kMondayDifficulty = 2;
constexpr double kDifficultyStep = 0.5;

}  // namespace

std::optional<DailySeed> DailyLevel::For(const std::string& date) {
  int y = 0;
  unsigned m = 0, d = 0;
  int used = 0;
  if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &used) != 3 || used != 10 ||
      date[4] != '-' || date[7] != '-')
    return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  if (!day.ok() || y < 1970) return std::nullopt;
  const std::chrono::sys_days days(day);
  const unsigned weekday = std::chrono::weekday(days).iso_encoding();  // 1 Monday .. 7 Sunday
  DailySeed out;
  out.seed = kDailySalt + static_cast<uint64_t>(days.time_since_epoch().count());
  out.difficulty = kMondayDifficulty + kDifficultyStep * (weekday - 1);
  out.name = "daily-" + date;
  return out;
}

}  // namespace rf
