#pragma once
// An ad network behind the ads front.
#include <functional>

namespace rf {

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual void Init() = 0;
  virtual bool IsAvailable() = 0;
  // Shows an ad and calls onFinish once with whether the player watched it.
  virtual void ShowAds(std::function<void(bool success)> onFinish) = 0;
};

}  // namespace rf
