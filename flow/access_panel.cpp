/*
 * Draws three on/off settings as pairs of button faces and writes the player's choice back to the
 * engine's AccessSettings. A press goes through one of the six handlers into Switch, which stores
 * the value and redraws. The panel keeps no copy of the settings: UpdateView reads them afresh on
 * each call, from the frame hooks as well as after a press.
 */
#include "flow/access_panel.h"

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(AccessPanel, "AccessPanel") {
  d.Field("_motionOn", &AccessPanel::_motionOn);
  d.Field("_motionOff", &AccessPanel::_motionOff);
  d.Field("_leftHandOn", &AccessPanel::_leftHandOn);
  d.Field("_leftHandOff", &AccessPanel::_leftHandOff);
  d.Field("_largeTextOn", &AccessPanel::_largeTextOn);
  d.Field("_largeTextOff", &AccessPanel::_largeTextOff);
  d.Method("OnEnableReducedMotion", &AccessPanel::OnEnableReducedMotion);
  d.Method("OnDisableReducedMotion", &AccessPanel::OnDisableReducedMotion);
  d.Method("OnEnableLeftHanded", &AccessPanel::OnEnableLeftHanded);
  d.Method("OnDisableLeftHanded", &AccessPanel::OnDisableLeftHanded);
  d.Method("OnEnableLargeText", &AccessPanel::OnEnableLargeText);
  d.Method("OnDisableLargeText", &AccessPanel::OnDisableLargeText);
}

void AccessPanel::OnFirstFrame() { UpdateView(); }
// Cheap, and it keeps the faces true to the store whatever changed it.
void AccessPanel::OnLateFrame() { UpdateView(); }

void AccessPanel::UpdateView() {
  const AccessSettings& access = GetEngine().Access();
  // One face of a pair is active at a time: with on true, turnOn is hidden and turnOff shown, so
  // the visible face is the one that changes the setting. A face whose reference gives null is
  // skipped.
  auto show = [](const Ref<SceneObject>& turnOn, const Ref<SceneObject>& turnOff, bool on) {
    if (SceneObject* face = turnOn.Get()) face->SetActive(!on);
    if (SceneObject* face = turnOff.Get()) face->SetActive(on);
  };
  show(_motionOn, _motionOff, access.ReducedMotion());
  show(_leftHandOn, _leftHandOff, access.LeftHanded());
  show(_largeTextOn, _largeTextOff, access.LargeText());
}

// store points to one of AccessSettings' setters, which lets all six handlers share this path.
// Redrawing here shows the press without waiting for the next OnLateFrame.
void AccessPanel::Switch(void (AccessSettings::*store)(bool), bool on) {
  (GetEngine().Access().*store)(on);
  UpdateView();
}

void AccessPanel::OnEnableReducedMotion() { Switch(&AccessSettings::SetReducedMotion, true); }
void AccessPanel::OnDisableReducedMotion() { Switch(&AccessSettings::SetReducedMotion, false); }
void AccessPanel::OnEnableLeftHanded() { Switch(&AccessSettings::SetLeftHanded, true); }
void AccessPanel::OnDisableLeftHanded() { Switch(&AccessSettings::SetLeftHanded, false); }
void AccessPanel::OnEnableLargeText() { Switch(&AccessSettings::SetLargeText, true); }
void AccessPanel::OnDisableLargeText() { Switch(&AccessSettings::SetLargeText, false); }

}  // namespace rf
