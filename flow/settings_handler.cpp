#include "flow/settings_handler.h"

#include "flow/haptic_handler.h"
#include "flow/ui_helper.h"
#include "platform/browser.h"
#include "platform/class_builder.h"
#include "platform/preferences.h"

namespace rf {

RF_DEFINE_CLASS(SettingsHandler, "SettingsHandler") {
  d.Field("_url", &SettingsHandler::_url);
  d.Field("_view", &SettingsHandler::_view);
  d.Field("_root", &SettingsHandler::_root);
  d.Field("_hapticOn", &SettingsHandler::_hapticOn);
  d.Field("_hapticOff", &SettingsHandler::_hapticOff);
  d.Sub("OnFinishLevel", &SettingsHandler::OnFinishLevel);
  d.Sub("OnStart", &SettingsHandler::OnStart);
  d.Method("OpenView", &SettingsHandler::OpenView);
  d.Method("OnEnableHaptic", &SettingsHandler::OnEnableHaptic);
  d.Method("OnDisableHaptic", &SettingsHandler::OnDisableHaptic);
  d.Method("OpenPrivacyPolicy", &SettingsHandler::OpenPrivacyPolicy);
}

bool SettingsHandler::IsHaptic(const Preferences& prefs) { return prefs.GetInt(HapticId, 0) != 1; }

void SettingsHandler::SetIsHaptic(Preferences& prefs, bool on) { prefs.SetInt(HapticId, on ? 0 : 1); }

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
  if (SceneObject* view = _view.Get()) view->SetActive(true);
  _isOpen = true;
}

void SettingsHandler::CloseView() {
  if (SceneObject* view = _view.Get()) view->SetActive(false);
  _isOpen = false;
}

void SettingsHandler::UpdateView() {
  const bool on = IsHaptic(GetEngine().Prefs());
  if (SceneObject* face = _hapticOn.Get()) face->SetActive(!on);
  if (SceneObject* face = _hapticOff.Get()) face->SetActive(on);
}

void SettingsHandler::OnLateFrame() {
  if (!_isOpen || !GetInput().PointerReleased()) return;
  if (!UiHelper::IsOnUi(GetEngine())) CloseView();
  UpdateView();
}

void SettingsHandler::OnEnableHaptic() {
  SetIsHaptic(GetEngine().Prefs(), true);
  UpdateView();
  HapticHandler::SmallHaptic(GetEngine().Prefs());  // so the player feels what was turned on
}

void SettingsHandler::OnDisableHaptic() {
  SetIsHaptic(GetEngine().Prefs(), false);
  UpdateView();
}

void SettingsHandler::OpenPrivacyPolicy() { Browser::Open(_url); }

}  // namespace rf
