#include "gameplay/rotate_object.h"

#include "platform/class_builder.h"
#include "platform/physics/body.h"
#include "platform/transform.h"

namespace rf {

RF_DEFINE_CLASS(RotateObject, "RotateObject") {
  d.Field("_rigidbody", &RotateObject::_rigidbody);
  d.Field("_rotateSpeed", &RotateObject::_rotateSpeed);
}

void RotateObject::OnFrame() {
  if (GetEngine().SimulationHeld()) return;  // the level has not started
  Transform& transform = GetTransform();
  // About the object's own position, so only the rotation changes.
  transform.SetRotation(RotationZ(_rotateSpeed * GetTime().Delta()) * transform.Rotation());
}

}  // namespace rf
