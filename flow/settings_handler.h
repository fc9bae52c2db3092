#pragma once
// The in-level settings button and its panel. The button shows only while a level is
// being played; the panel opens and closes on it, closes on a release outside the
// interface, switches haptics and opens the privacy policy page.
//
// The haptics setting is stored under "Haptic": a stored 1 means off, anything else
// (or nothing) means on. The switch has two faces: _hapticOff shows while haptics are
// on and turns them off; _hapticOn shows while they are off and turns them on. The sound
// effects ("Sound") and the music ("Music") are switched the same way, with the same
// stored meaning; the game's audio asks IsSound and IsMusic at every use. The panel's
// accessibility page (`_accessView`, see AccessPanel) takes the panel's place while open;
// closing the settings closes both.
#include <string>

#include "core/injected_mono.h"
#include "flow/on_start_level.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class Preferences;

class SettingsHandler : public InjectedMono {
  RF_CLASS(SettingsHandler, InjectedMono)

 public:
  static constexpr const char* HapticId = "Haptic";

  static constexpr const char* SoundId = "Sound";
  static constexpr const char* MusicId = "Music";

  static bool IsHaptic(const Preferences& prefs);
  static void SetIsHaptic(Preferences& prefs, bool on);
  static bool IsSound(const Preferences& prefs);
  static void SetIsSound(Preferences& prefs, bool on);
  static bool IsMusic(const Preferences& prefs);
  static void SetIsMusic(Preferences& prefs, bool on);

  SettingsHandler() = default;

  // For buttons.
  void OpenView();  // toggles the panel
  void OnEnableHaptic();
  void OnDisableHaptic();
  void OnEnableSound();
  void OnDisableSound();
  void OnEnableMusic();
  void OnDisableMusic();
  void OpenPrivacyPolicy();
  void OpenAccess();   // the accessibility page in the panel's place
  void CloseAccess();  // back to the panel

  bool IsOpen() const { return _isOpen; }

 protected:
  void OnSyncStart() override;
  void OnLateFrame() override;

 private:
  void OnFinishLevel(FinishSignal obj);
  void OnStart(OnStartLevel obj);
  void CloseView();
  void UpdateView();
  void Switch(void (*store)(Preferences&, bool), bool on);
  void SetRootShown(bool shown);
  static void SetShown(const Ref<SceneObject>& object, bool shown);

  std::string _url;
  Ref<SceneObject> _view;
  Ref<SceneObject> _accessView;  // optional
  Ref<SceneObject> _root;
  Ref<SceneObject> _hapticOn;
  Ref<SceneObject> _hapticOff;
  Ref<SceneObject> _soundOn;  // shown while sound is off, as for haptics
  Ref<SceneObject> _soundOff;
  Ref<SceneObject> _musicOn;
  Ref<SceneObject> _musicOff;
  bool _isOpen = false;
};

}  // namespace rf
