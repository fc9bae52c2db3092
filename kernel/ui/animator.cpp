/*
 * Scales an object in a loop: OnFrame advances a clock by the frame delta and writes the scale
 * stored at enabling times FactorAt of that clock. Starting from the stored scale keeps the
 * factors from piling up, and it overwrites a scale set elsewhere meanwhile.
 */
#include "kernel/ui/animator.h"

#include <cmath>

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(Animator, "Animator") {
  d.Field("_animation", &Animator::_animation);
  d.Field("_period", &Animator::_period);
  d.Field("_amount", &Animator::_amount);
}

float Animator::FactorAt(float time) const {
  constexpr float kPi = 3.14159265358979f;
  // Keeps the divisor above zero when the period is zero or negative.
  float period = _period > 1e-3f ? _period : 1e-3f;
  float phase = std::fmod(time, period) / period;
  if (_animation == AnimationKind::Pulse) return 1 + _amount * std::sin(2 * kPi * phase);
  constexpr float kPress = 0.3f;  // the share of the loop a tap takes; the rest is still
  // With amount 0.1 and period 1, time 0.15 is halfway through the press: the sine is 1 and the
  // factor 0.9.
  return phase < kPress ? 1 - _amount * std::sin(kPi * phase / kPress) : 1;
}

void Animator::OnEnable() {
  _baseScale = GetTransform().LocalScale();
  _time = 0;
  _playing = true;
}

void Animator::OnDisable() {
  if (_playing) GetTransform().SetLocalScale(_baseScale);
  _playing = false;
}

void Animator::OnFrame() {
  _time += GetEngine().GetTime().Delta();
  const bool still = GetEngine().Access().ReducedMotion();
  GetTransform().SetLocalScale(still ? _baseScale : _baseScale * FactorAt(_time));
}

}  // namespace rf
