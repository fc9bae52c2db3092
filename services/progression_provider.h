#pragma once
// Feeds the progression-analytics SDK: level starts, completes and fails as progression
// events named after the level number ("0007"), restarts as a design event followed by a
// fail, custom events as design events.
#include <string>

#include "services/analytics/progression_analytics.h"
#include "services/i_analytics.h"

namespace rf {

class ProgressionProvider : public IAnalytics {
 public:
  // Initialises the SDK the first time any provider is built in the program.
  explicit ProgressionProvider(std::string dataFolder);

  void CustomEvent(const std::string& id) override;
  void LevelStart(int32_t index) override;
  void LevelFinish(int32_t index, int32_t totalSeconds) override;
  void FailLevel(int32_t level, int32_t totalSeconds) override;
  void Restart(int32_t level, int32_t totalSeconds) override;

  // The level number in decimal, zero-padded to four digits: 7 gives "0007", 12345
  // gives "12345", -7 gives "-0007".
  static std::string ProgressionName(int32_t level);

 private:
  static inline thread_local bool _wasInit = false;  // for each thread's game
  ProgressionAnalytics _sdk;
};

}  // namespace rf
