/*
 * Ties a click on the object's own button to SceneProgression::ReloadScene.
 */
#include "flow/restart_button.h"

#include <fmt/format.h>

#include "base/log.h"
#include "flow/scene_progression.h"
#include "kernel/class_builder.h"
#include "kernel/ui/button.h"

namespace rf {

RF_DEFINE_CLASS(RestartButton, "RestartButton") {
  d.In("_sceneProgression", &RestartButton::_sceneProgression);
  d.Get("_button", &RestartButton::_button);
}

void RestartButton::OnSyncStart() {
  Button* button = _button.Get();
  if (!button) {
    Log::Error(fmt::format("RestartButton on \"{}\" has no Button on its object.", GetObject().Name()));
    return;
  }
  // The listener holds its own Ref, not this, and resolves it at each click; if that gives null,
  // the click does nothing.
  Ref<SceneProgression> progression = _sceneProgression;
  button->AddListener([progression] {
    if (SceneProgression* p = progression.Get()) p->ReloadScene();
  });
}

}  // namespace rf
