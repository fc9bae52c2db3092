#pragma once
// The click tutorial's overlay: hidden once injected; shown (at once) and animated (half
// a second later) by its two signals, one of which also moves it on the interface.
#include <string>

#include "base/math_types.h"
#include "core/injected_mono.h"
#include "core/signals/i_signal.h"
#include "kernel/routine.h"

namespace rf {

class Animator;
class UiRect;
class WaitSystem;

class ClickTutoralUi : public InjectedMono {
  RF_CLASS(ClickTutoralUi, InjectedMono)

 public:
  struct ClickTutorialSignal : ISignal {
    bool IsActive = false;
  };
  struct ClickTutorialAnchorPositionSignal : ISignal {
    bool IsActive = false;
    Vector3 Position{0, 0, 0};  // x and y: the overlay's anchored position
  };

  // Seconds of scaled game time between showing the overlay and starting its animation.
  static constexpr float kAnimationDelay = 0.5f;

  ClickTutoralUi() = default;

 protected:
  void OnSyncStart() override;

 private:
  void OnTutorialSignal(ClickTutorialSignal obj);
  void OnTutorialPos(ClickTutorialAnchorPositionSignal obj);
  void Show(bool value);
  void StartAnimation();
  void StopAnimation();
  void StartAnimatorNow();

  Ref<UiRect> _view;
  Ref<Animator> _animator1;
  Ref<WaitSystem> _waitSystem;
  RoutineHandle _delayedStart;
  std::string _appearSound;
};

}  // namespace rf
