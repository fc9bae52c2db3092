/*
 * Touching the target weight ties the bubble to it: the weight loses its gravity and the bubble
 * becomes its child. Each physics step then eases the weight's velocity towards a steady rise,
 * until a tap or a change in the body's state leads to Pop(), which undoes the gravity change and
 * destroys the bubble.
 */
#include "gameplay/bubble.h"

#include <algorithm>

#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/render/particle_emitter.h"

namespace rf {

RF_DEFINE_CLASS(Bubble, "Bubble") {
  d.Field("_riseSpeed", &Bubble::_riseSpeed);
  d.Field("_grip", &Bubble::_grip);
  d.Field("_popEffect", &Bubble::_popEffect);
  d.Field("_catchSound", &Bubble::_catchSound);
  d.Field("_popSound", &Bubble::_popSound);
}

void Bubble::OnTriggerBegin(Collider& other) {
  if (_carried || _popped) return;
  SceneObject& touched = other.GetObject();
  Weight* weight = touched.GetComponent<Weight>();
  Body* body = touched.GetComponent<Body>();
  if (!weight || !weight->IsTargetWeight() || !body || body->Type() != BodyType::Dynamic) return;
  _carried = Ref<Body>(body);
  // Saved before it is zeroed, because Pop() gives this value back.
  _gravityScale = body->GravityScale();
  body->SetGravityScale(0);
  // The bubble rides on the weight from now on; its trigger has done its work.
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  GetObject().SetParent(&touched);
  Vector3 local = GetTransform().LocalPosition();
  // Centres the bubble on the weight but keeps its own local z.
  GetTransform().SetLocalPosition({0, 0, local.z});
  GetEngine().GetAudio().PlayAt(_catchSound, GetTransform().Position());
}

void Bubble::OnPhysicsStep() {
  Body* body = _carried.Get();
  if (!body) return;
  // Frozen in a cup or handed to a script: the ride is over.
  if (body->Type() != BodyType::Dynamic || !body->Simulated()) {
    Pop();
    return;
  }
  // Capped at 1 so that a strong grip reaches the target speed without overshooting it.
  const float k = std::min(1.0f, _grip * Time::kPhysicsStep);
  Vector2 v = body->Velocity();
  // At k = 0.1 a fall of -4 towards a rise of 1.2 becomes -4 + 5.2 * 0.1 = -3.48. Sideways speed
  // fades to 0 in the same way.
  v += (Vector2{0, _riseSpeed} - v) * k;
  body->SetVelocity(v);
}

void Bubble::OnTap() {
  if (!_popped) Pop();
}

void Bubble::Pop() {
  // Keeps a further tap or contact from acting on a bubble that has already popped.
  _popped = true;
  if (Body* body = _carried.Get()) body->SetGravityScale(_gravityScale);
  _carried = Ref<Body>();
  GetEngine().GetAudio().PlayAt(_popSound, GetTransform().Position());
  if (ParticleEmitter* effect = _popEffect.Get()) {
    effect->GetObject().SetParent(nullptr);  // the burst outlives the bubble
    effect->Emit(14);
  }
  Destroy(&GetObject());
}

}  // namespace rf
