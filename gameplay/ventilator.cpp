#include "gameplay/ventilator.h"

#include "platform/class_builder.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace rf {

RF_DEFINE_CLASS(Ventilator, "Ventilator") { d.Field("_direction", &Ventilator::_direction); }

void Ventilator::OnTriggerStay(Collider& other) {
  // Only a body on the collider's own object: a child collider's parent body is not pushed.
  if (Body* body = other.GetObject().GetComponent<Body>()) body->AddForce(_direction, ForceMode::Force);
}

}  // namespace rf
