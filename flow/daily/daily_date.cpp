/*
 * Turns a moment, a date text or a level's file name into a calendar day, and a day back into
 * text. OfLevel strips folder, extension and prefix and leaves the rest to Parse, which reads the
 * form that Text writes.
 */
#include "flow/daily/daily_date.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace rf {

// floor rounds to the earlier midnight even before 1970, where a plain cast would round toward
// zero and give the next day.
DailyDate DailyDate::Of(DateTime moment) { return DailyDate(std::chrono::floor<std::chrono::days>(moment)); }

std::optional<DailyDate> DailyDate::Parse(const std::string& text) {
  int y = 0;
  unsigned m = 0, d = 0;
  int used = 0;
  // sscanf alone would take signs, spaces and one-digit fields; the fixed places rule them out.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  // %n stores how many characters were read and is not counted in the result, hence 3 fields and
  // 10 characters.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &used) != 3 || used != 10) return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // Well-formed digits can still name no day, such as 2027-02-30.
  if (!day.ok()) return std::nullopt;
  return DailyDate(std::chrono::local_days(day));
}

std::optional<DailyDate> DailyDate::OfLevel(const std::string& scenePath) {
  const std::string name = std::filesystem::path(scenePath).stem().string();
  constexpr std::string_view kPrefix = "daily-";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  return Parse(name.substr(kPrefix.size()));
}

std::string DailyDate::Text() const {
  const std::chrono::year_month_day ymd(_day);
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()));
}

}  // namespace rf
