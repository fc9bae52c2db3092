#pragma once
// One analytics service as the game reports to it. Level numbers are the player's level
// number (1 for the first level ever played), not build indices; seconds are whole
// seconds since the level started.
#include <cstdint>
#include <string>

namespace rf {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void CustomEvent(const std::string& id) = 0;
  virtual void LevelStart(int32_t index) = 0;
  virtual void LevelFinish(int32_t index, int32_t totalSeconds) = 0;
  virtual void FailLevel(int32_t level, int32_t totalSeconds) = 0;
  virtual void Restart(int32_t level, int32_t totalSeconds) = 0;
};

}  // namespace rf
