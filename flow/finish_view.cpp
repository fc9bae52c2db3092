/*
 * Shows the end-of-level view and animates the reward on it. Show activates the view, sets the
 * labels and, for a positive reward that is to be shown, creates the counter that OnFrame then
 * advances until it is finished. Whether that counter exists is the whole animation state: while
 * it is empty, OnFrame does nothing.
 */
#include "flow/finish_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "flow/daily/daily_date.h"
#include "flow/scene_progression.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"
#include "util/string_utils.h"

namespace rf {

RF_DEFINE_CLASS(FinishView, "FinishView") {
  d.In("_sceneProgression", &FinishView::_sceneProgression);
  d.Field("_earn", &FinishView::_earn);
  d.Field("_earnText", &FinishView::_earnText);
  d.Field("_levelText", &FinishView::_levelText);
  d.Field("_view", &FinishView::_view);
  d.Field("_onPress", &FinishView::_onPress);
  d.Field("_showSound", &FinishView::_showSound);
  d.Field("_tickSound", &FinishView::_tickSound);
  d.Method("OnCollect", &FinishView::OnCollect);
}

void FinishView::OnSyncStart() {
  if (SceneObject* view = _view.Get()) {
    view->SetActive(false);
  } else {
    Log::Error(fmt::format("FinishView on \"{}\" has no _view to show.", GetObject().Name()));
  }
}

bool FinishView::IsShown() const {
  SceneObject* view = _view.Get();
  return view && view->ActiveSelf();
}

void FinishView::Show(bool showEarn, int32_t amountEarn) {
  if (SceneObject* view = _view.Get()) view->SetActive(true);
  GetEngine().GetAudio().Play(_showSound, 1, 1, 0);
  if (SceneObject* earn = _earn.Get()) earn->SetActive(showEarn);
  if (TextLabel* earnText = _earnText.Get()) {
    auto format = [](int32_t value) { return StringUtils::ToKMB(value); };
    if (showEarn && amountEarn > 0) {
      // Rolls up from 0 over about kCountFrames frames and ends on the full amount.
      const int32_t step = std::max<int32_t>(1, amountEarn / kCountFrames + (amountEarn % kCountFrames != 0));
      // Rounding the step up keeps the count within kCountFrames steps: for 100, 100 / 40 leaves a
      // remainder, so the step is 3 and 34 steps cover it, where a step of 2 would need 50.
      _counter.emplace(0, amountEarn, step, earnText, format);
    } else {
      // Drops a count still running from an earlier Show, which would otherwise go on after this
      // text is set.
      _counter.reset();
      earnText->SetText(format(amountEarn));
    }
  }
  TextLabel* levelText = _levelText.Get();
  if (!levelText) return;
  if (DailyDate::OfLevel(GetEngine().ActiveScenePath())) {
    levelText->SetKey("win.daily");
  } else if (_sceneProgression) {
    levelText->SetKey("win.level", {std::to_string(_sceneProgression->LevelNumber())});
  }
}

void FinishView::OnFrame() {
  if (!_counter) return;
  if (_counter->UpdateStep()) {
    GetEngine().GetAudio().Play(_tickSound, 1, 1, 0);
  } else {
    _counter.reset();
  }
}

void FinishView::OnCollect() {
  // Loops over a copy, so a callback that changes _onPress cannot invalidate the iteration.
  for (const SceneCallback& callback : std::vector<SceneCallback>(_onPress)) callback.Invoke(GetObject().Name());
}

}  // namespace rf
