#include "gameplay/ventilator.h"

#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"

namespace rf {

RF_DEFINE_CLASS(Ventilator, "Ventilator") {
  d.Field("_direction", &Ventilator::_direction);
  d.Field("_loopSound", &Ventilator::_loopSound);
}

void Ventilator::OnTriggerStay(Collider& other) {
  // Only a body on the collider's own object: a child collider's parent body is not pushed.
  if (Body* body = other.GetObject().GetComponent<Body>()) body->AddForce(_direction, ForceMode::Force);
  if (other.GetObject().GetComponent<Weight>()) _weightSeenAt = GetTime().TimeSinceStart();
}

void Ventilator::OnFrame() {
  // A few physics steps without the weight and it has left the stream.
  constexpr double kGone = 3 * Time::kPhysicsStep;
  const bool inStream = _weightSeenAt >= 0 && GetTime().TimeSinceStart() - _weightSeenAt <= kGone;
  Audio& audio = GetEngine().GetAudio();
  if (inStream && !_loop) {
    _loop = audio.PlayLoop(_loopSound, *this);
  } else if (!inStream && _loop) {
    audio.Stop(_loop);
    _loop = 0;
  }
}

}  // namespace rf
