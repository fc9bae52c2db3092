/*
 * Swings an object's scale on a sine around the size it had on its first frame, and adds a steady
 * turn.
 */
#include "gameplay/prop_pulse.h"

#include <cmath>

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(PropPulse, "PropPulse") {
  d.Field("_amount", &PropPulse::_amount);
  d.Field("_period", &PropPulse::_period);
  d.Field("_spin", &PropPulse::_spin);
}

void PropPulse::OnFirstFrame() { _baseScale = GetTransform().LocalScale(); }

void PropPulse::OnFrame() {
  if (GetEngine().Access().ReducedMotion()) {  // held still, at its own size
    GetTransform().SetLocalScale(_baseScale);
    return;
  }
  _time += GetTime().UnscaledDelta();
  // A period of zero or less gives phase 0, so the size stays put. With 1.2 and 0.05 the scale
  // peaks at 1.05 after 0.3 seconds.
  const float phase = _period > 0 ? std::sin(6.2831853f * _time / _period) : 0;
  const float s = 1 + _amount * phase;
  Transform& t = GetTransform();
  t.SetLocalScale({_baseScale.x * s, _baseScale.y * s, _baseScale.z});
  if (_spin != 0) t.SetLocalAngle(t.LocalAngle() + _spin * GetTime().UnscaledDelta());
}

}  // namespace rf
