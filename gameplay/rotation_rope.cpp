#include "gameplay/rotation_rope.h"

#include "platform/class_builder.h"
#include "platform/physics/body.h"

namespace rf {

RF_DEFINE_CLASS(RotationRope, "RotationRope") {
  d.Field("_speed", &RotationRope::_speed);
  d.Field("_rigidbody", &RotationRope::_rigidbody);
}

void RotationRope::OnPhysicsStep() {
  if (Body* body = _rigidbody.Get()) body->SetRotation(_speed);
}

}  // namespace rf
