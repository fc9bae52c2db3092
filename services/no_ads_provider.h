#pragma once
// A host without an ad network (the browser build): no ad can be shown, so whatever an
// ad would pay for is paid another way.
#include "services/i_ads_provider.h"

namespace rf {

class NoAdsProvider : public IAdsProvider {
 public:
  void Init() override {}
  bool IsAvailable() override { return false; }
  void ShowAds(std::function<void(bool success)> onFinish) override {
    if (onFinish) onFinish(false);
  }
};

}  // namespace rf
