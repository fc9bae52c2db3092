/*
 * Measures the fill's width once at creation, then sizes it from that width on each update.
 */
#include "flow/ui_progress_view_bar.h"

#include <string>

#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"

namespace rf {

RF_DEFINE_CLASS(UiProgressViewBar, "UiProgressViewBar") {
  d.Field("_currentLevelText", &UiProgressViewBar::_currentLevelText);
  d.Field("_nextLevelText", &UiProgressViewBar::_nextLevelText);
  d.Field("_bar", &UiProgressViewBar::_bar);
}

void UiProgressViewBar::OnCreate() {
  if (UiRect* bar = _bar.Get()) _totalBarLength = bar->Rect().Width();
}

void UiProgressViewBar::UpdateData(const UiProgressData& data) {
  // A bar created 200 wide shows 0.25 as 50. Working from the created width keeps repeated updates
  // from shrinking it further; the fraction is not clamped here.
  if (UiRect* bar = _bar.Get()) bar->SetSize({_totalBarLength * data.ProgressProc, bar->Size().y});
  if (TextLabel* current = _currentLevelText.Get()) current->SetText(std::to_string(data.CurrentLevel));
  if (TextLabel* next = _nextLevelText.Get()) next->SetText(std::to_string(data.NextLevel));
}

}  // namespace rf
