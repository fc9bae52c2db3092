#pragma once
// The player's accessibility choices, read from the preferences at every use so a
// change in the settings shows at once everywhere:
//   "ReducedMotion"  no shakes, flashes or blinking, fewer particles, still animations
//   "LeftHanded"     the HUD's buttons mirrored to the left side
//   "LargeText"      interface texts a quarter larger
// A stored 1 means on and 0 off. Reduced motion with nothing stored follows the device
// (the browser's prefers-reduced-motion, as the host tells it); the others start off.
#include <string>

namespace rf {

class Preferences;

class AccessSettings {
 public:
  static constexpr const char* ReducedMotionId = "ReducedMotion";
  static constexpr const char* LeftHandedId = "LeftHanded";
  static constexpr const char* LargeTextId = "LargeText";

  static constexpr float kLargeTextScale = 1.25f;
  // With reduced motion one particle of this many is thrown.
  static constexpr int kParticleDivisor = 3;

  explicit AccessSettings(Preferences& prefs) : _prefs(prefs) {}

  bool ReducedMotion() const;
  void SetReducedMotion(bool on);
  bool LeftHanded() const;
  void SetLeftHanded(bool on);
  bool LargeText() const;
  void SetLargeText(bool on);

  // What the device asks for while the player has not chosen; set by the host.
  void SetDeviceReducedMotion(bool on) { _deviceReducedMotion = on; }
  bool DeviceReducedMotion() const { return _deviceReducedMotion; }

  // The factor on every interface text's size.
  float TextScale() const { return LargeText() ? kLargeTextScale : 1.0f; }
  // How many of `count` particles to throw: all, or a share (at least one of some).
  int ParticleCount(int count) const;

 private:
  bool Read(const std::string& key, bool fallback) const;
  void Write(const std::string& key, bool on);

  Preferences& _prefs;
  bool _deviceReducedMotion = false;
};

}  // namespace rf
