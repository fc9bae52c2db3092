#pragma once
// Writes each report as one information line of the log, colour tag included, for
// watching the reports while developing. Not installed by the handler.
#include <string>

#include "services/i_analytics.h"

namespace rf {

class LoggerAnalytics : public IAnalytics {
 public:
  void CustomEvent(const std::string& id) override;
  void LevelStart(int32_t index) override;
  void LevelFinish(int32_t index, int32_t totalSeconds) override;
  void FailLevel(int32_t level, int32_t totalSeconds) override;
  void Restart(int32_t level, int32_t totalSeconds) override;
};

}  // namespace rf
