#pragma once
// Told by a MissingDetector how long the game went without an update.

namespace rf {

class IMissingHandler {
 public:
  virtual ~IMissingHandler() = default;
  virtual void OnMissing(double secondMissing) = 0;
};

}  // namespace rf
