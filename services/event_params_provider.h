#pragma once
// Feeds the event-analytics SDK: "level_start", "level_complete", "level_fail" and
// "level_restart" with the level number (and the seconds, for the endings), custom
// events without parameters. Each report is sent at once.
#include <string>

#include "services/i_analytics.h"

namespace rf {

class EventParamsProvider : public IAnalytics {
 public:
  explicit EventParamsProvider(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

  void CustomEvent(const std::string& id) override;
  void LevelStart(int32_t index) override;
  void LevelFinish(int32_t index, int32_t totalSeconds) override;
  void FailLevel(int32_t level, int32_t totalSeconds) override;
  void Restart(int32_t level, int32_t totalSeconds) override;
  // The level's own events, with "replay" = true.
  void ReplayStart(int32_t level) override;
  void ReplayFinish(int32_t level, int32_t totalSeconds) override;
  void ReplayFail(int32_t level, int32_t totalSeconds) override;

 private:
  void LevelEnd(const char* eventName, int32_t level, int32_t totalSeconds);

  std::string _dataFolder;
};

}  // namespace rf
