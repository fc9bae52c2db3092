#pragma once
// A light haptic pulse at every cut of a rope, when haptics are on.
#include "core/injected_mono.h"
#include "flow/signals/rope_cut.h"

namespace rf {

class CutHaptics : public InjectedMono {
  RF_CLASS(CutHaptics, InjectedMono)

 public:
  CutHaptics() = default;

 private:
  void OnRopeCut(RopeCut signal);
};

}  // namespace rf
