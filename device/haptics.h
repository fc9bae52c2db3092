#pragma once
// Haptics: one light impact pulse, as SDL rumble on a connected device. With no device,
// or before a host turns haptics on (headless runs never do), a pulse does nothing.
#include <memory>

namespace rf {

// A device that can rumble; the window host installs the SDL one.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  // Whether a pulse was played.
  virtual bool Pulse(float strength, int milliseconds) = 0;
};

class Haptics {
 public:
  // Whether a pulse was played.
  static bool LightImpact();
  // Installs (or, with none, removes) the device for the whole program.
  static void SetDevice(std::shared_ptr<HapticsDevice> device);
  static bool HasDevice();
  // False where the platform has no way to pulse at all (a browser without vibration), so
  // the game offers no switch for it. True unless a host says otherwise.
  static void SetSupported(bool supported);
  static bool Supported();

  // SDL rumble: the first game controller, else the first haptic device; opened when
  // first asked and again after it is unplugged.
  static std::shared_ptr<HapticsDevice> MakeSdlDevice();

 private:
  static std::shared_ptr<HapticsDevice>& Installed();
  static bool& SupportedFlag();
};

}  // namespace rf
