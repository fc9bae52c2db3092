/*
 * Carries a weight from one portal to its partner within a single trigger event. The entered side
 * checks the body, drops its joints, works out the new velocity and hands both to the exit's
 * Receive, which places the body. Each side then remembers the body and a time, so that the
 * arrival in the exit's trigger does not send it straight back.
 */
#include "gameplay/portal.h"

#include "gameplay/turned.h"
#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"

namespace rf {

RF_DEFINE_CLASS(Portal, "Portal") {
  d.Field("_exit", &Portal::_exit);
  d.Field("_clearance", &Portal::_clearance);
  d.Field("_warpSound", &Portal::_warpSound);
}

Vector2 Portal::Facing() const { return Turned({0, 1}, GetTransform().Angle()); }

// With both angles 0 the turn is 180, so a weight that falls in at (0, -3) comes out at (0, 3).
Vector2 Portal::TurnThrough(Vector2 velocity, float fromAngle, float toAngle) {
  // Into one mouth is out of the other: a half turn on top of the angle between them.
  return Turned(velocity, toAngle - fromAngle + 180.0f);
}

void Portal::OnTriggerBegin(Collider& other) {
  Portal* exit = _exit.Get();
  if (!exit || exit == this) return;
  SceneObject& touched = other.GetObject();
  Body* body = touched.GetComponent<Body>();
  if (!touched.GetComponent<Weight>() || !body || body->Type() != BodyType::Dynamic || !body->Simulated()) return;
  const double now = GetTime().TimeSinceStart();
  // Only the body noted last is held off; a different weight passes at once.
  if (_resting.Get() == body && now < _restUntil) return;

  // The ropes stay on this side.
  for (DistanceJoint* joint : touched.GetComponents<DistanceJoint>()) {
    joint->SetEnabled(false);
    Destroy(joint);
  }
  const Vector2 out = TurnThrough(body->Velocity(), GetTransform().Angle(), exit->GetTransform().Angle());
  GetEngine().GetAudio().PlayAt(_warpSound, GetTransform().Position());
  exit->Receive(*body, out);
  _resting = Ref<Body>(body);
  _restUntil = now + kRest;
}

void Portal::Receive(Body& body, Vector2 velocity) {
  const Vector3 at = GetTransform().Position();
  const Vector2 facing = Facing();
  body.SetPosition({at.x + facing.x * _clearance, at.y + facing.y * _clearance});
  body.SetVelocity(velocity);
  _resting = Ref<Body>(&body);
  _restUntil = GetTime().TimeSinceStart() + kRest;
}

}  // namespace rf
