#pragma once
// What a level progress bar shows.
#include <cstdint>

namespace rf {

struct UiProgressData {
  bool IsActiveView = false;  // whether the bar's panel is shown
  float ProgressProc = 0;     // the filled fraction, 0 to 1
  int32_t CurrentLevel = 0;
  int32_t NextLevel = 0;
};

}  // namespace rf
