/*
 * Ties the weight to its ropes and ends the level on what it touches. The distance joints on its
 * own object are the record of what it hangs from: setup adds one per call, a cut finds the right
 * one through the link it connects to, and the finish clears them all. Trigger contacts count for
 * the target weight alone and lead to the cup's own finish or to a lost level.
 */
#include "gameplay/weight.h"

#include "core/signals/signal_bus.h"
#include "gameplay/beer_can.h"
#include "gameplay/death_object.h"
#include "gameplay/death_zone.h"
#include "gameplay/finish_report.h"
#include "gameplay/link.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/particle_emitter.h"

namespace rf {

RF_DEFINE_CLASS(Weight, "Weight") {
  d.Field("_isTargetWeight", &Weight::_isTargetWeight);
  d.Field("_distanceFromLastChain", &Weight::_distanceFromLastChain);
  d.Field("_particleSystem", &Weight::_particleSystem);
  d.Field("_lossSound", &Weight::_lossSound);
}

void Weight::OnSyncStart() {
  if (_signalBus) _signalBus->Sub(this, &Weight::RemoveJoint);
  _rigidbody = Ref<Body>(GetComponent<Body>());
}

void Weight::SetupRigidbody(Body& rig) {
  auto* joint = GetObject().AddComponent<DistanceJoint>();
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetAutoConfigureDistance(false);
  joint->SetConnectedBody(&rig);
  // On the link's centre: the anchor the joint took while it had no body is a world point.
  joint->SetConnectedAnchor({0, 0});
  joint->SetAnchor({0, 0});
  joint->SetDistance(kJointDistance);
}

// The signal names the cut link, which may be anywhere along the rope, so the match is by rope and
// not by link. A cut on a rope this weight does not hang from changes nothing.
void Weight::RemoveJoint(RemoveHinge data) {
  Link* cut = data.joint.Get();
  Rope* rope = cut ? cut->Rope.Get() : nullptr;
  if (!rope) return;
  for (DistanceJoint* joint : GetObject().GetComponents<DistanceJoint>()) {
    Body* other = joint->ConnectedBody();
    Link* link = other ? other->GetComponent<Link>() : nullptr;
    if (!link || link->Rope.Get() != rope) continue;
    Destroy(joint);
    // One joint goes per signal; a second joint to the same rope would stay.
    return;
  }
}

void Weight::OnTriggerBegin(Collider& other) {
  if (!_isTargetWeight) return;
  SceneObject& touched = other.GetObject();
  if (BeerCan* finish = touched.GetComponent<BeerCan>()) {
    // The ropes let go before the body freezes, so none still holds it in the cup.
    DestroyAllJoints();
    finish->Finish();
    if (Body* body = _rigidbody.Get()) {
      body->SetType(BodyType::Kinematic);
      body->SetSimulated(false);
    }
  }
  if (touched.GetComponent<DeathObject>()) Die();
  if (touched.GetComponent<DeathZone>()) {
    GetEngine().GetAudio().PlayAt(_lossSound, GetTransform().Position());
    FireFinish(GetEngine(), _signalBus.Get(), false);
  }
}

// The effect is started and moved out of the weight's hierarchy before the object is destroyed, or
// it would go with its parent.
void Weight::Die() {
  if (ParticleEmitter* effect = _particleSystem.Get()) {
    effect->Play();
    effect->GetObject().SetParent(nullptr);  // the effect outlives the weight
  }
  GetEngine().GetAudio().PlayAt(_lossSound, GetTransform().Position());
  FireFinish(GetEngine(), _signalBus.Get(), false);
  Destroy(&GetObject());
}

void Weight::DestroyAllJoints() {
  for (DistanceJoint* joint : GetObject().GetComponents<DistanceJoint>()) Destroy(joint);
}

}  // namespace rf
