/*
 * Lets the target weight collect a star once: a chime, a burst, a signal on the bus and a short
 * swell, after which the object is switched off.
 */
#include "gameplay/star.h"

#include "core/signals/signal_bus.h"
#include "flow/signals/star_collected.h"
#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(Star, "Star") {
  d.Field("_particle", &Star::_particle);
  d.Field("_visual", &Star::_visual);
  d.Field("_sound", &Star::_sound);
  d.Field("_lastSound", &Star::_lastSound);
  d.Sub("OnStar", &Star::OnStar);
}

void Star::OnTriggerBegin(Collider& other) {
  if (_collected) return;
  Weight* weight = other.GetObject().GetComponent<Weight>();
  if (!weight || !weight->IsTargetWeight()) return;
  Collect();
}

void Star::Collect() {
  // Set first, because the star stays active while it swells and its trigger could fire again.
  _collected = true;
  const Vector3 at = GetTransform().Position();
  // Before the signal goes out, so that OnStar cannot change which sound this star plays.
  Chime();
  if (ParticleEmitter* effect = _particle.Get()) {
    effect->GetObject().SetParent(nullptr);  // the burst outlives the star
    effect->GetTransform().SetPosition(at);
    effect->Emit(kBurst);
  }
  if (_signalBus) {
    StarCollected signal;
    signal.Pos = {at.x, at.y, 0};
    _signalBus->Fire(signal);
  }
  Transform& visual = _visual ? *_visual.Get() : GetTransform();
  const Vector3 swell = visual.LocalScale() * kPopScale;
  // Held as a Ref, since the star may be destroyed before the tween completes.
  Ref<SceneObject> self(&GetObject());
  GetEngine().GetTweens().Scale(visual, swell, kPopSeconds).OnComplete([self] {
    if (SceneObject* star = self.Get()) star->SetActive(false);
  });
}

void Star::Chime() {
  // Exact steps, no random spread: the three read as one rising phrase.
  Audio& audio = GetEngine().GetAudio();
  const Vector3 at = GetTransform().Position();
  // With _before at 0 the pitch is 1, at 1 it is kSecondPitch; from 2 on _lastSound plays, or
  // _sound at pitch 1 if that is empty.
  if (_before >= 2 && !_lastSound.empty()) {
    audio.PlayAt(_lastSound, at, 1, 1, 0);
  } else {
    audio.PlayAt(_sound, at, 1, _before == 1 ? kSecondPitch : 1.0f, 0);
  }
}

}  // namespace rf
