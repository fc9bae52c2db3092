#pragma once
// The one place that asks for a haptic pulse, and only while the player has haptics on.
namespace rf {

class Preferences;

class HapticHandler {
 public:
  // One light impact pulse when the stored setting allows it; says if one played.
  static bool SmallHaptic(const Preferences& prefs);
};

}  // namespace rf
