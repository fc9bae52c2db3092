/*
 * Keeps one ads provider for each thread and runs each request in a routine of the front that was
 * asked. OnInit leaves an existing provider in place, so one installed beforehand wins.
 */
#include "services/ads_system.h"

#include "base/log.h"
#include "kernel/class_builder.h"
#include "services/fake_ads_provider.h"

namespace rf {

RF_DEFINE_CLASS(AdsSystem, "AdsSystem") {}

void AdsSystem::OnInit() {
  if (!_adsProvider) Init();
}

void AdsSystem::Init() {
  _adsProvider = std::make_unique<FakeAdsProvider>();
  _adsProvider->Init();
}

// Replaces the calling thread's provider; null removes it, and IsAvailable then returns false.
void AdsSystem::InstallProvider(std::unique_ptr<IAdsProvider> provider) {
  _adsProvider = std::move(provider);
  if (_adsProvider) _adsProvider->Init();
}

bool AdsSystem::IsAvailable() { return _adsProvider && _adsProvider->IsAvailable(); }

void AdsSystem::ShowAds(FinishCallback onFinish) {
  // A front tracks one request routine at a time, so a new request stops the previous one first.
  _current.Stop();
  if (!GetObject().ActiveInHierarchy()) {
    // A routine cannot run here; the caller still hears back.
    Log::Warning("An ad was asked for while the ads system's object is inactive, so none is shown.");
    if (onFinish) onFinish(false);
    return;
  }
  _current = StartRoutine(ShowRoutine(std::move(onFinish)));
}

Routine AdsSystem::ShowRoutine(FinishCallback onFinish) {
  if (IsAvailable()) {
    // The callback is captured by value, so it stays valid if the provider answers after this
    // routine has ended.
    _adsProvider->ShowAds([onFinish](bool success) {
      if (onFinish) onFinish(success);
    });
  } else if (onFinish) {
    onFinish(false);
  }
  co_return;
}

}  // namespace rf
