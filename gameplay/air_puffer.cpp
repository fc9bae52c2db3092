/*
 * Gathers the dynamic bodies that touch its trigger, afresh for each physics step, and pushes them
 * all when tapped. One time, _readyAt, decides both whether a tap counts and how full the charge
 * sprite looks.
 */
#include "gameplay/air_puffer.h"

#include <algorithm>

#include "gameplay/turned.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(AirPuffer, "AirPuffer") {
  d.Field("_impulse", &AirPuffer::_impulse);
  d.Field("_cooldown", &AirPuffer::_cooldown);
  d.Field("_charge", &AirPuffer::_charge);
  d.Field("_gustEffect", &AirPuffer::_gustEffect);
  d.Field("_gustSound", &AirPuffer::_gustSound);
}

void AirPuffer::OnCreate() {
  if (SpriteRenderer* charge = _charge.Get()) _chargeScale = charge->GetTransform().LocalScale();
}

void AirPuffer::OnPhysicsStep() {
  // The contacts of the coming world step fill the zone again.
  _inZone.clear();
}

void AirPuffer::OnTriggerStay(Collider& other) {
  Body* body = other.GetObject().GetComponent<Body>();
  if (!body || body->Type() != BodyType::Dynamic) return;
  for (const Ref<Body>& seen : _inZone) {
    if (seen.Get() == body) return;  // a body with two colliders inside gets one gust
  }
  _inZone.emplace_back(body);
}

// _readyAt starts at 0, so the first tap needs no rest.
bool AirPuffer::Ready() const { return GetTime().TimeSinceStart() >= _readyAt; }

float AirPuffer::Charge() const {
  // Without a rest there is nothing to divide by, so the charge is full.
  if (_cooldown <= 0) return 1;
  const double left = _readyAt - GetTime().TimeSinceStart();
  // With a cooldown of 1.2 and 0.3 seconds left this gives 1 - 0.25 = 0.75. Once the rest is over,
  // left turns negative and the clamp holds the result at 1.
  return std::clamp(1.0f - static_cast<float>(left / _cooldown), 0.0f, 1.0f);
}

void AirPuffer::OnTap() {
  if (!Ready()) return;
  // The rest starts even when the zone is empty.
  _readyAt = GetTime().TimeSinceStart() + _cooldown;
  // The gust turns with the puffer.
  const Vector2 gust = Turned(_impulse, GetTransform().Angle());
  for (const Ref<Body>& seen : _inZone) {
    if (Body* body = seen.Get()) body->AddForce(gust, ForceMode::Impulse);
  }
  GetEngine().GetAudio().PlayAt(_gustSound, GetTransform().Position());
  if (ParticleEmitter* effect = _gustEffect.Get()) effect->Emit(18);
}

void AirPuffer::OnFrame() {
  SpriteRenderer* charge = _charge.Get();
  if (!charge) return;
  const float c = Charge();
  // Only the width follows the charge, always from the scale saved in OnCreate, so frames do not
  // compound.
  charge->GetTransform().SetLocalScale({_chargeScale.x * c, _chargeScale.y, _chargeScale.z});
  Color color = charge->GetColor();
  color.a = c >= 1 ? 1.0f : 0.45f;
  charge->SetColor(color);
}

}  // namespace rf
