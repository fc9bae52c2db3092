/*
 * Plays a short rumble through one device shared by the whole program. LightImpact asks the
 * installed device for a pulse; the SDL one opens its hardware at the first pulse, prefers a game
 * controller, and closes a detached one before looking for another.
 */
#include "device/haptics.h"

#include <SDL.h>

namespace rf {
namespace {

class SdlHaptics : public HapticsDevice {
 public:
  SdlHaptics() { _ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0; }
  ~SdlHaptics() override {
    // The handles must be closed while their subsystems are still running.
    Close();
    if (_ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
  }

  bool Pulse(float strength, int milliseconds) override {
    if (!_ready) return false;
    if (_controller && !SDL_GameControllerGetAttached(_controller)) Close();
    if (!_controller && !_haptic) OpenFirst();
    // Strength must lie in 0 to 1: 0.25 gives 16383 of 65535, while a value above 1 would not fit
    // the 16 bits.
    Uint16 level = static_cast<Uint16>(strength * 0xffff);
    if (_controller) return SDL_GameControllerRumble(_controller, level, level, static_cast<Uint32>(milliseconds)) == 0;
    if (_haptic) return SDL_HapticRumblePlay(_haptic, strength, static_cast<Uint32>(milliseconds)) == 0;
    return false;
  }

 private:
  void OpenFirst() {
    for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
      if (SDL_IsGameController(i)) _controller = SDL_GameControllerOpen(i);
    }
    if (_controller || SDL_NumHaptics() < 1) return;
    _haptic = SDL_HapticOpen(0);
    // A device that cannot set up rumble is closed and forgotten, so the next pulse searches
    // again.
    if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
      SDL_HapticClose(_haptic);
      _haptic = nullptr;
    }
  }
  void Close() {
    if (_controller) SDL_GameControllerClose(_controller);
    if (_haptic) SDL_HapticClose(_haptic);
    _controller = nullptr;
    _haptic = nullptr;
  }

  bool _ready = false;
  SDL_GameController* _controller = nullptr;
  SDL_Haptic* _haptic = nullptr;
};

}  // namespace

std::shared_ptr<HapticsDevice>& Haptics::Installed() {
  static std::shared_ptr<HapticsDevice> device;
  return device;
}

void Haptics::SetDevice(std::shared_ptr<HapticsDevice> device) { Installed() = std::move(device); }

bool Haptics::HasDevice() { return Installed() != nullptr; }

bool& Haptics::SupportedFlag() {
  static bool supported = true;
  return supported;
}

void Haptics::SetSupported(bool supported) { SupportedFlag() = supported; }

bool Haptics::Supported() { return SupportedFlag(); }

bool Haptics::LightImpact() {
  // The local shared_ptr keeps the device alive until Pulse returns, even if SetDevice replaces
  // the installed one during the call.
  std::shared_ptr<HapticsDevice> device = Installed();
  if (!device) return false;
  constexpr float kLight = 0.25f;
  constexpr int kMilliseconds = 25;
  return device->Pulse(kLight, kMilliseconds);
}

std::shared_ptr<HapticsDevice> Haptics::MakeSdlDevice() { return std::make_shared<SdlHaptics>(); }

}  // namespace rf
