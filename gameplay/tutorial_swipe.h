#pragma once
// The tutorial's hand acting out a swipe, in a loop until the first cut: it presses at
// the start of the path, draws a stroke across to its end, lifts and comes back.
#include "core/injected_mono.h"
#include "gameplay/cut_signals.h"

namespace rf {

class SpriteRenderer;

class TutorialSwipe : public InjectedMono {
  RF_CLASS(TutorialSwipe, InjectedMono)

 public:
  TutorialSwipe() = default;

  bool Playing() const { return _playing; }
  // Seconds of one pass: press, swipe, lift, pause.
  float LoopSeconds() const { return kPress + _swipeSeconds + kLift + _pauseSeconds; }

  static constexpr float kPress = 0.18f;
  static constexpr float kLift = 0.2f;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;

 private:
  void Stop(RemoveTutorial data);
  void Pose(float t);

  Ref<Transform> _hand;         // its origin is the fingertip
  Ref<SpriteRenderer> _stroke;  // a bar drawn from _from to the fingertip
  Vector3 _from{-0.9f, 0, 0};   // the path, in the tutorial's own space
  Vector3 _to{0.9f, 0, 0};
  float _swipeSeconds = 0.7f;
  float _pauseSeconds = 0.5f;

  Vector3 _handScale{1, 1, 1};  // as laid out
  float _time = 0;
  bool _playing = true;
};

}  // namespace rf
