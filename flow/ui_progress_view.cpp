/*
 * Passes each UiProgressData on to the panel and the bar; either may be unset, and the bar is
 * updated even while the panel is hidden.
 */
#include "flow/ui_progress_view.h"

#include "flow/ui_progress_view_bar.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(UiProgressView, "UiProgressView") {
  d.Field("_panel", &UiProgressView::_panel);
  d.Field("_viewBar", &UiProgressView::_viewBar);
}

void UiProgressView::SignalOnEvent(const UiProgressData& data) {
  if (SceneObject* panel = _panel.Get()) panel->SetActive(data.IsActiveView);
  if (UiProgressViewBar* bar = _viewBar.Get()) bar->UpdateData(data);
}

}  // namespace rf
