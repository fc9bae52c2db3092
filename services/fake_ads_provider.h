#pragma once
// Stands in for an ad network: every ad is available and watched at once.
#include "services/i_ads_provider.h"

namespace rf {

class FakeAdsProvider : public IAdsProvider {
 public:
  void Init() override {}
  bool IsAvailable() override { return true; }
  void ShowAds(std::function<void(bool success)> onFinish) override {
    if (onFinish) onFinish(true);
  }
};

}  // namespace rf
