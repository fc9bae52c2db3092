#pragma once
// The accessibility page of the settings: switches for reduced motion, the left-handed
// HUD and large text. Each switch has two faces, as the haptics switch does: `_xOn`
// shows while the setting is off and turns it on, `_xOff` shows while it is on and turns
// it off. The faces follow the stored settings whenever the page is drawn, so a setting
// changed elsewhere (or preset by the device) shows as it is.
#include "kernel/behaviour.h"

namespace rf {

class AccessSettings;

class AccessPanel : public Behaviour {
  RF_CLASS(AccessPanel, Behaviour)

 public:
  AccessPanel() = default;

  // For buttons.
  void OnEnableReducedMotion();
  void OnDisableReducedMotion();
  void OnEnableLeftHanded();
  void OnDisableLeftHanded();
  void OnEnableLargeText();
  void OnDisableLargeText();

 protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void UpdateView();
  void Switch(void (AccessSettings::*store)(bool), bool on);

  Ref<SceneObject> _motionOn;
  Ref<SceneObject> _motionOff;
  Ref<SceneObject> _leftHandOn;
  Ref<SceneObject> _leftHandOff;
  Ref<SceneObject> _largeTextOn;
  Ref<SceneObject> _largeTextOff;
};

}  // namespace rf
