#pragma once
// A calendar day of the daily level, on the device's local calendar: the day a player
// sees on their clock, not a 24-hour count. Its text "YYYY-MM-DD" names the day's level
// ("daily-YYYY-MM-DD") and the stars kept for it.
#include <chrono>
#include <compare>
#include <optional>
#include <string>

#include "services/date_time.h"

namespace rf {

class DailyDate {
 public:
  explicit DailyDate(std::chrono::local_days day) : _day(day) {}

  // The local calendar day a moment falls on.
  static DailyDate Of(DateTime moment);
  // From "YYYY-MM-DD" (four-digit year, a real day); none for any other text.
  static std::optional<DailyDate> Parse(const std::string& text);
  // The day whose level a scene file is ("assets/daily/daily-2027-01-02.json"); none
  // for any other scene.
  static std::optional<DailyDate> OfLevel(const std::string& scenePath);

  std::string Text() const;
  // The level's name: its files are NAME.json and NAME.input, its stars Stars_NAME.
  std::string LevelName() const { return "daily-" + Text(); }
  DailyDate Previous() const { return DailyDate(_day - std::chrono::days(1)); }
  std::chrono::local_days Day() const { return _day; }

  auto operator<=>(const DailyDate&) const = default;

 private:
  std::chrono::local_days _day;
};

}  // namespace rf
