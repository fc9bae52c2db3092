#pragma once
// Moments on the device's local wall clock, and their stored form: signed 64-bit counts
// of 100-nanosecond ticks since midnight at the start of 1 January of the year 1
// (proleptic Gregorian calendar), without a time-zone mark.
#include <chrono>
#include <cstdint>
#include <ratio>

namespace rf {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<Ticks>;

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// The last tick of 31 December 9999, the end of the range a stored moment may take.
inline constexpr int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// The stored form of a moment between the years 1 and 9999.
int64_t ToTicks(DateTime moment);
DateTime FromTicks(int64_t ticks);
// Whether a stored value is a moment between the years 1 and 9999.
inline bool IsDateTimeTicks(int64_t ticks) { return ticks >= 0 && ticks <= kMaxDateTimeTicks; }

// Now, on the device's local wall clock.
DateTime LocalNow();

}  // namespace rf
