#pragma once
// Feeds the event-analytics SDK with the other event schema: "level_start", then one
// "level_finish" whose "result" is "complete" or "fail" (a restart counts as a fail).
// Not installed by the handler; a game that wants it installs it instead.
#include <string>

#include "services/i_analytics.h"

namespace rf {

class TolmarAnalytics : public IAnalytics {
 public:
  explicit TolmarAnalytics(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

  void CustomEvent(const std::string& id) override;
  void LevelStart(int32_t index) override;
  void LevelFinish(int32_t index, int32_t totalSeconds) override;
  void FailLevel(int32_t level, int32_t totalSeconds) override;
  void Restart(int32_t level, int32_t totalSeconds) override;

 private:
  void LevelEnd(int32_t level, const char* result, int32_t totalSeconds);

  std::string _dataFolder;
};

}  // namespace rf
