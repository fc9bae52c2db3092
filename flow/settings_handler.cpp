/*
 * Keeps three on/off settings in the preferences store and runs the in-level panel that switches
 * them. A switch button writes through Switch, which then redraws the faces from the store, so no
 * copy of a setting is held here. The panel has its own state, _isOpen, which covers both the main
 * page and the accessibility page. The start and finish signals act on the root object alone.
 */
#include "flow/settings_handler.h"

#include "device/browser.h"
#include "device/haptics.h"
#include "flow/haptic_handler.h"
#include "flow/ui_helper.h"
#include "kernel/class_builder.h"
#include "kernel/preferences.h"

namespace rf {

RF_DEFINE_CLASS(SettingsHandler, "SettingsHandler") {
  d.Field("_url", &SettingsHandler::_url);
  d.Field("_view", &SettingsHandler::_view);
  d.Field("_accessView", &SettingsHandler::_accessView);
  d.Field("_root", &SettingsHandler::_root);
  d.Field("_hapticOn", &SettingsHandler::_hapticOn);
  d.Field("_hapticOff", &SettingsHandler::_hapticOff);
  d.Field("_soundOn", &SettingsHandler::_soundOn);
  d.Field("_soundOff", &SettingsHandler::_soundOff);
  d.Field("_musicOn", &SettingsHandler::_musicOn);
  d.Field("_musicOff", &SettingsHandler::_musicOff);
  d.Sub("OnFinishLevel", &SettingsHandler::OnFinishLevel);
  d.Sub("OnStart", &SettingsHandler::OnStart);
  d.Method("OpenView", &SettingsHandler::OpenView);
  d.Method("OnEnableHaptic", &SettingsHandler::OnEnableHaptic);
  d.Method("OnDisableHaptic", &SettingsHandler::OnDisableHaptic);
  d.Method("OnEnableSound", &SettingsHandler::OnEnableSound);
  d.Method("OnDisableSound", &SettingsHandler::OnDisableSound);
  d.Method("OnEnableMusic", &SettingsHandler::OnEnableMusic);
  d.Method("OnDisableMusic", &SettingsHandler::OnDisableMusic);
  d.Method("OpenPrivacyPolicy", &SettingsHandler::OpenPrivacyPolicy);
  d.Method("OpenAccess", &SettingsHandler::OpenAccess);
  d.Method("CloseAccess", &SettingsHandler::CloseAccess);
}

bool SettingsHandler::IsHaptic(const Preferences& prefs) { return prefs.GetInt(HapticId, 0) != 1; }

// Stores the flag inverted: on is 0, the same value the getter falls back to when nothing is
// stored.
void SettingsHandler::SetIsHaptic(Preferences& prefs, bool on) { prefs.SetInt(HapticId, on ? 0 : 1); }

bool SettingsHandler::IsSound(const Preferences& prefs) { return prefs.GetInt(SoundId, 0) != 1; }

void SettingsHandler::SetIsSound(Preferences& prefs, bool on) { prefs.SetInt(SoundId, on ? 0 : 1); }

bool SettingsHandler::IsMusic(const Preferences& prefs) { return prefs.GetInt(MusicId, 0) != 1; }

void SettingsHandler::SetIsMusic(Preferences& prefs, bool on) { prefs.SetInt(MusicId, on ? 0 : 1); }

// Closing first makes both pages agree with _isOpen, whatever the scene had active; the root then
// stays hidden until the start signal.
void SettingsHandler::OnSyncStart() {
  CloseView();
  UpdateView();
  SetRootShown(false);
}

void SettingsHandler::SetRootShown(bool shown) {
  if (SceneObject* root = _root.Get()) root->SetActive(shown);
}

void SettingsHandler::OnStart(OnStartLevel /*obj*/) { SetRootShown(true); }
void SettingsHandler::OnFinishLevel(FinishSignal /*obj*/) { SetRootShown(false); }

void SettingsHandler::OpenView() {
  if (_isOpen) {
    CloseView();
    return;
  }
  SetShown(_view, true);
  _isOpen = true;
}

// Hides both pages without asking which one is showing, so it also suits a panel that is already
// closed.
void SettingsHandler::CloseView() {
  SetShown(_view, false);
  SetShown(_accessView, false);
  _isOpen = false;
}

void SettingsHandler::SetShown(const Ref<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void SettingsHandler::OpenAccess() {
  // Without a page to show, the panel would vanish with nothing in its place. _isOpen stays true
  // on the way through, so a release outside closes the page too.
  if (!_isOpen || !_accessView.Get()) return;
  SetShown(_view, false);
  SetShown(_accessView, true);
}

void SettingsHandler::CloseAccess() {
  // Showing the panel while _isOpen is false would leave it up, as OnLateFrame ignores a closed
  // panel.
  if (!_isOpen) return;
  SetShown(_accessView, false);
  SetShown(_view, true);
}

void SettingsHandler::UpdateView() {
  const Preferences& prefs = GetEngine().Prefs();
  auto show = [](const Ref<SceneObject>& turnOn, const Ref<SceneObject>& turnOff, bool on) {
    if (SceneObject* face = turnOn.Get()) face->SetActive(!on);
    if (SceneObject* face = turnOff.Get()) face->SetActive(on);
  };
  show(_hapticOn, _hapticOff, IsHaptic(prefs));
  // Has to follow the call above, which makes one of the two faces active.
  if (!Haptics::Supported()) {  // no switch for what this device cannot do
    for (const Ref<SceneObject>* face : {&_hapticOn, &_hapticOff}) {
      if (SceneObject* f = face->Get()) f->SetActive(false);
    }
  }
  show(_soundOn, _soundOff, IsSound(prefs));
  show(_musicOn, _musicOff, IsMusic(prefs));
}

void SettingsHandler::OnLateFrame() {
  // Works only in a frame where the pointer is released while the settings are open; a release on
  // the interface leaves them open and just refreshes the faces.
  if (!_isOpen || !GetInput().PointerReleased()) return;
  if (!UiHelper::IsOnUi(GetEngine())) CloseView();
  UpdateView();
}

void SettingsHandler::Switch(void (*store)(Preferences&, bool), bool on) {
  // The value is stored before the redraw because UpdateView reads it back from the store.
  store(GetEngine().Prefs(), on);
  UpdateView();
}

void SettingsHandler::OnEnableHaptic() {
  Switch(&SetIsHaptic, true);
  HapticHandler::SmallHaptic(GetEngine().Prefs());  // so the player feels what was turned on
}

void SettingsHandler::OnDisableHaptic() { Switch(&SetIsHaptic, false); }
void SettingsHandler::OnEnableSound() { Switch(&SetIsSound, true); }
void SettingsHandler::OnDisableSound() { Switch(&SetIsSound, false); }
void SettingsHandler::OnEnableMusic() { Switch(&SetIsMusic, true); }
void SettingsHandler::OnDisableMusic() { Switch(&SetIsMusic, false); }

void SettingsHandler::OpenPrivacyPolicy() { Browser::Open(_url); }

}  // namespace rf
