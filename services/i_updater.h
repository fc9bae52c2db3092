#pragma once
// Receives the frame's update from a TimeService. The delta (seconds of scaled game time)
// is passed by reference: a change is seen by the updaters after this one in the frame.

namespace rf {

class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual void OnUpdate(float& deltaTime) = 0;
};

}  // namespace rf
