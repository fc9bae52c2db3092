#pragma once
// Haptic pulses as the browser's vibration (navigator.vibrate), where it has one.
#include "device/haptics.h"

namespace rf {

class WebVibration : public HapticsDevice {
 public:
  // Whether this browser can vibrate at all.
  static bool Available();
  bool Pulse(float strength, int milliseconds) override;
};

}  // namespace rf
