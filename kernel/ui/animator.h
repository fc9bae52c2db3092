#pragma once
// A small looping animation of its object's scale, playing while the animator is
// enabled and its object active: a pulse (a steady swell and shrink) or a tap (a quick
// press in and out, then a rest). Disabling it puts the scale back as it was. With
// reduced motion it holds the scale still.
#include "base/math_types.h"
#include "kernel/component.h"

namespace rf {

enum class AnimationKind { Pulse = 0, Tap = 1 };

class Animator : public Component {
  RF_CLASS(Animator, Component)

 public:
  AnimationKind Animation() const { return _animation; }
  void SetAnimation(AnimationKind kind) { _animation = kind; }
  float Period() const { return _period; }  // seconds of one loop
  void SetPeriod(float seconds) { _period = seconds; }
  float Amount() const { return _amount; }  // share of the scale the animation moves by
  void SetAmount(float amount) { _amount = amount; }
  bool IsPlaying() const { return IsActiveAndEnabled(); }
  float PlayTime() const { return _time; }

  // The scale factor at a time into the loop.
  float FactorAt(float time) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  AnimationKind _animation = AnimationKind::Pulse;
  float _period = 1;
  float _amount = 0.1f;

  float _time = 0;
  Vector3 _baseScale{1, 1, 1};
  bool _playing = false;
};

}  // namespace rf
