#include "gameplay/rotation_rope.h"

#include "kernel/class_builder.h"
#include "kernel/physics/body.h"

namespace rf {

RF_DEFINE_CLASS(RotationRope, "RotationRope") {
  d.Field("_speed", &RotationRope::_speed);
  d.Field("_rigidbody", &RotationRope::_rigidbody);
}

void RotationRope::OnPhysicsStep() {
  Body* body = _rigidbody.Get();
  if (!body) return;
  body->SetRotation(_speed);
  // Held, not merely set back: a spin left over from the last hit would show as a wobble.
  body->SetAngularVelocity(0);
}

}  // namespace rf
