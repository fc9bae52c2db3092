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
  // A level played again from the level map: its number is its build index. A service
  // that cannot tell a replay from progress leaves these alone.
  virtual void ReplayStart(int32_t /*level*/) {}
  virtual void ReplayFinish(int32_t /*level*/, int32_t /*totalSeconds*/) {}
  virtual void ReplayFail(int32_t /*level*/, int32_t /*totalSeconds*/) {}
};

}  // namespace rf
