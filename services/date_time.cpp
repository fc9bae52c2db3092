/*
 * Converts moments to and from tick counts by measuring from midnight at the start of year 1,
 * which is tick 0.
 */
#include "services/date_time.h"

#include <ctime>

namespace rf {
namespace {

constexpr std::chrono::local_days kYearOne{std::chrono::year{1} / 1 / 1};

}  // namespace

int64_t ToTicks(DateTime moment) { return (moment - DateTime(kYearOne)).count(); }

DateTime FromTicks(int64_t ticks) { return DateTime(kYearOne) + Ticks(ticks); }

DateTime LocalNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  // The system clock counts in UTC, so the zone's current offset, daylight saving included, is
  // added: at UTC+2 that is 7200 seconds.
  auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff);
  return DateTime(sinceEpoch);
}

}  // namespace rf
