#include "gameplay/rotate_object.h"

#include <algorithm>

#include "gameplay/weight.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(RotateObject, "RotateObject") {
  d.Field("_rigidbody", &RotateObject::_rigidbody);
  d.Field("_rotateSpeed", &RotateObject::_rotateSpeed);
  d.Field("_hitSound", &RotateObject::_hitSound);
}

void RotateObject::OnFrame() {
  if (GetEngine().SimulationHeld()) return;  // the level has not started
  Transform& transform = GetTransform();
  // About the object's own position, so only the rotation changes.
  transform.SetRotation(RotationZ(_rotateSpeed * GetTime().Delta()) * transform.Rotation());
}

void RotateObject::OnCollisionBegin(const Collision& collision) {
  if (!collision.collider || !collision.collider->GetObject().GetComponent<Weight>()) return;
  // A weight resting against the bar touches it again and again; only blows are heard.
  constexpr float kSilentBelow = 0.4f, kFullAt = 5.0f;
  const float speed = glm::length(collision.relativeVelocity);
  if (speed < kSilentBelow) return;
  GetEngine().GetAudio().PlayAt(_hitSound, GetTransform().Position(), std::clamp(speed / kFullAt, 0.3f, 1.0f));
}

}  // namespace rf
