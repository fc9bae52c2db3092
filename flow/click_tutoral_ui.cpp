/*
 * Shows and hides a tutorial overlay in answer to two signals. Both end in Show, which starts or
 * stops the animation. The view appears straight away, while the animator is woken by a wait from
 * _waitSystem; without that system the overlay shows but its animator is not started.
 */
#include "flow/click_tutoral_ui.h"

#include "core/wait_system.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/ui/animator.h"
#include "kernel/ui/ui_rect.h"

namespace rf {

RF_DEFINE_CLASS(ClickTutoralUi, "ClickTutoralUi") {
  d.Field("_view", &ClickTutoralUi::_view);
  d.Field("_animator1", &ClickTutoralUi::_animator1);
  d.In("_waitSystem", &ClickTutoralUi::_waitSystem);
  d.Field("_appearSound", &ClickTutoralUi::_appearSound);
  d.Sub("OnTutorialSignal", &ClickTutoralUi::OnTutorialSignal);
  d.Sub("OnTutorialPos", &ClickTutoralUi::OnTutorialPos);
}

void ClickTutoralUi::OnSyncStart() { StopAnimation(); }

void ClickTutoralUi::OnTutorialSignal(ClickTutorialSignal obj) { Show(obj.IsActive); }

void ClickTutoralUi::OnTutorialPos(ClickTutorialAnchorPositionSignal obj) {
  // Placed before Show, so the overlay appears already in its new position. The move is made even
  // when the signal hides the overlay.
  if (UiRect* view = _view.Get()) view->SetAnchoredPosition({obj.Position.x, obj.Position.y});
  Show(obj.IsActive);
}

void ClickTutoralUi::Show(bool value) {
  if (value) {
    StartAnimation();
  } else {
    StopAnimation();
  }
}

void ClickTutoralUi::StartAnimation() {
  GetEngine().GetAudio().Play(_appearSound, 1, 1, 0);
  if (UiRect* view = _view.Get()) view->GetObject().SetActive(true);
  // Drops the wait of an earlier show, so two shows 0.2 seconds apart wake the animator once, half
  // a second after the second.
  _delayedStart.Stop();
  if (_waitSystem) {
    _delayedStart = _waitSystem->WaitRoutine(kAnimationDelay, WaitCallback(this, &ClickTutoralUi::StartAnimatorNow));
  }
}

void ClickTutoralUi::StartAnimatorNow() {
  if (Animator* animator = _animator1.Get()) {
    animator->GetObject().SetActive(true);
    animator->SetEnabled(true);
  }
}

void ClickTutoralUi::StopAnimation() {
  // A delayed start still pending runs when its wait ends; it only wakes the animator,
  // which stays unseen while the overlay is hidden.
  if (UiRect* view = _view.Get()) view->GetObject().SetActive(false);
  // StartAnimatorNow undoes both of these: the animator's own switch and its object's.
  if (Animator* animator = _animator1.Get()) {
    animator->SetEnabled(false);
    animator->GetObject().SetActive(false);
  }
}

}  // namespace rf
