#include "physics3d/body_extension_methods.h"

#include "kernel/transform.h"
#include "physics3d/body3d.h"

namespace rf::BodyExtensionMethods {
namespace {

Vector3 InWorld(const Body3D& body, Vector3 direction, Space relativeTo) {
  return relativeTo == Space::Self ? body.Rotation() * direction : direction;
}

// From the body's present rotation: of two turns asked before one physics step, the
// later one is what the step applies.
void TurnBy(Body3D& body, const Quaternion& turn) { body.MoveRotation(body.Rotation() * turn); }

}  // namespace

void ChangeDirection(Body3D& body, Vector3 direction) { body.SetVelocity(direction * glm::length(body.Velocity())); }

void Jump(Body3D& body, float jumpForce) {
  const Vector3 up = body.Rotation() * Vector3(0, 1, 0);
  body.AddForce(up * jumpForce, ForceMode3D::VelocityChange);
}

void FreezePosition(Body3D& body) { body.SetConstraints(BodyConstraints::FreezePosition); }
void FreezeRotation(Body3D& body) { body.SetConstraints(BodyConstraints::FreezeRotation); }
void FreezeAll(Body3D& body) { body.SetConstraints(BodyConstraints::FreezeAll); }

void Rotate(Body3D& body, float xAngle, float yAngle, float zAngle, Space relativeTo) {
  Rotate(body, Vector3(xAngle, yAngle, zAngle), relativeTo);
}

void Rotate(Body3D& body, Vector3 eulerAngles, Space relativeTo) {
  TurnBy(body, Quaternion(glm::radians(InWorld(body, eulerAngles, relativeTo))));
}

void Rotate(Body3D& body, Vector3 axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = InWorld(body, axis, relativeTo);
  const float length = glm::length(worldAxis);
  if (!(length > 0)) return;
  TurnBy(body, glm::angleAxis(glm::radians(angle), worldAxis / length));
}

}  // namespace rf::BodyExtensionMethods
