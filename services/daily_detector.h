#pragma once
// Counts whole days (24-hour periods, to the nearest one) since a moment kept in a save
// store. Its owner restarts the count with SetCurrentDay whenever it wants.
#include <cstdint>

#include "services/date_time.h"

namespace rf {

class SavableAPI;

class DailyDetector {
 public:
  // The store must outlive the detector. Every `now` is a moment between the years 1
  // and 9999.
  DailyDetector(SavableAPI& savable, uint16_t saveId);

  // Days from the stored moment to now, rounded to the nearest whole day with an exact
  // half going to the even neighbour; negative when the clock went back. With no stored
  // moment (or a stored value that is no moment) the count starts now: it is 0, and now
  // is stored.
  int32_t GetCurrentDay(DateTime now);
  void SetCurrentDay(DateTime now);

 private:
  SavableAPI& _savable;
  uint16_t _saveId;
};

}  // namespace rf
