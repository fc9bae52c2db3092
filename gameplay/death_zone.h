#pragma once
// A trigger zone that loses the level when the target weight enters it.
#include "core/injected_mono.h"

namespace rf {

class DeathZone : public InjectedMono {
  RF_CLASS(DeathZone, InjectedMono)

 public:
  DeathZone() = default;

 protected:
  void OnTriggerBegin(Collider& other) override;
};

}  // namespace rf
