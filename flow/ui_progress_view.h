#pragma once
// The panel of a level progress bar. Nothing in the game feeds it yet; a caller that
// wants a progress bar hands it UiProgressData.
#include "flow/ui_progress_data.h"
#include "kernel/behaviour.h"

namespace rf {

class UiProgressViewBar;

class UiProgressView : public Behaviour {
  RF_CLASS(UiProgressView, Behaviour)

 public:
  UiProgressView() = default;

  // Shows or hides the panel, then updates the bar.
  void SignalOnEvent(const UiProgressData& data);

 private:
  Ref<SceneObject> _panel;
  Ref<UiProgressViewBar> _viewBar;
};

}  // namespace rf
