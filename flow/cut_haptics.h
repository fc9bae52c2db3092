#pragma once
// A light haptic pulse at a cut of a rope, when haptics are on: one a frame, however many
// links the swipe met in it.
#include "core/injected_mono.h"
#include "flow/signals/rope_cut.h"

namespace rf {

class CutHaptics : public InjectedMono {
  RF_CLASS(CutHaptics, InjectedMono)

 public:
  CutHaptics() = default;

 private:
  void OnRopeCut(RopeCut signal);

  long long _pulsedAt = -1;  // the frame of the last pulse
};

}  // namespace rf
