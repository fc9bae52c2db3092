#pragma once
// The in-level restart button: a click reports a fail and plays the level again at once.
#include "core/injected_mono.h"

namespace rf {

class Button;
class SceneProgression;

class RestartButton : public InjectedMono {
  RF_CLASS(RestartButton, InjectedMono)

 public:
  RestartButton() = default;

 protected:
  void OnSyncStart() override;

 private:
  Ref<SceneProgression> _sceneProgression;
  Ref<Button> _button;
};

}  // namespace rf
