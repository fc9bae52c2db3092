/*
 * Measures the span between the given moment and a stored tick count and rounds it to whole days;
 * SetCurrentDay moves the starting point.
 */
#include "services/daily_detector.h"

#include <cmath>

#include "persistence/savable_api.h"

namespace rf {
namespace {

// The nearest integer, an exact half going to the even neighbour, whatever the
// floating-point rounding mode.
float RoundHalfToEven(float value) {
  float below = std::floor(value);
  float rest = value - below;
  if (rest > 0.5f) return below + 1;
  if (rest < 0.5f) return below;
  // Examples: 2.5 gives 2 and 3.5 gives 4; for -1.5 the floor is -2, which is even, so the result
  // is -2.
  return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

}  // namespace

DailyDetector::DailyDetector(SavableAPI& savable, uint16_t saveId) : _savable(savable), _saveId(saveId) {}

int32_t DailyDetector::GetCurrentDay(DateTime now) {
  int64_t nowTicks = ToTicks(now);
  int64_t stored = _savable.GetLong(_saveId, nowTicks);
  if (!IsDateTimeTicks(stored)) {
    _savable.SaveLong(_saveId, nowTicks);
    return 0;
  }
  // Both values lie in the valid tick range, so the subtraction cannot overflow. Example: 12 hours
  // is 0.5 and gives 0, 36 hours is 1.5 and gives 2.
  double days = static_cast<double>(nowTicks - stored) / static_cast<double>(kTicksPerDay);
  return static_cast<int32_t>(RoundHalfToEven(static_cast<float>(days)));
}

void DailyDetector::SetCurrentDay(DateTime now) { _savable.SaveLong(_saveId, ToTicks(now)); }

}  // namespace rf
