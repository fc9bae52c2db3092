/*
 * Computes world poses from local ones on demand and keeps the results until something above or at
 * the transform changes. Setters given world values convert them to the parent's space first, so
 * only local values are ever stored. Each write goes through Changed, which must reach the whole
 * subtree, or descendants would go on returning old world poses.
 */
#include "kernel/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "base/internal_check.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/scene_object.h"

namespace rf {

RF_DEFINE_CLASS(Transform, "Transform") {}

// Descendants get a new version too, since their world pose moves with this one.
void Transform::Changed() {
  ++_version;
  _worldKnown = _inverseWorldKnown = _rotationKnown = _inverseRotationKnown = false;
  for (Transform* child : _children) child->Changed();
}

// Unlike Changed, leaves the versions alone, so code comparing them sees no move.
void Transform::ForgetWorld() {
  _worldKnown = _inverseWorldKnown = _rotationKnown = _inverseRotationKnown = false;
  for (Transform* child : _children) child->ForgetWorld();
}

void Transform::SetLocalPosition(const Vector3& position) {
  _localPosition = position;
  Changed();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = rotation;
  Changed();
}

void Transform::SetLocalScale(const Vector3& scale) {
  _localScale = scale;
  Changed();
}

// Applies scale first, then rotation, then translation. With scale 2, a quarter turn about z and
// position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

glm::mat4 Transform::WorldMatrix() const {
  if (!_worldKnown) {
    _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    _worldKnown = true;
  }
  return _world;
}

glm::mat4 Transform::InverseWorldMatrix() const {
  if (!_inverseWorldKnown) {
    _inverseWorld = glm::inverse(WorldMatrix());
    _inverseWorldKnown = true;
  }
  return _inverseWorld;
}

// Needs only the parent's matrix, as a transform's own rotation and scale do not move its origin.
Vector3 Transform::Position() const {
  if (!_parent) return _localPosition;
  return Vector3(_parent->WorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

Vector3 Transform::LocalPositionFor(const Vector3& position) const {
  return _parent ? Vector3(_parent->InverseWorldMatrix() * glm::vec4(position, 1.0f)) : position;
}

Quaternion Transform::LocalRotationFor(const Quaternion& rotation) const {
  return _parent ? _parent->InverseRotation() * rotation : rotation;
}

void Transform::SetPosition(const Vector3& position) { SetLocalPosition(LocalPositionFor(position)); }

// Multiplies rotations up the chain rather than extracting them from the world matrix, where scale
// is mixed in.
Quaternion Transform::Rotation() const {
  if (!_rotationKnown) {
    _rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _rotationKnown = true;
  }
  return _rotation;
}

Quaternion Transform::InverseRotation() const {
  if (!_inverseRotationKnown) {
    _inverseRotation = glm::inverse(Rotation());
    _inverseRotationKnown = true;
  }
  return _inverseRotation;
}

void Transform::SetRotation(const Quaternion& rotation) { SetLocalRotation(LocalRotationFor(rotation)); }

void Transform::SetPose(const Vector3& position, const Quaternion& rotation) {
  // Both conversions depend on the parent alone, so one Changed after the two writes is enough and
  // the subtree is walked once.
  _localPosition = LocalPositionFor(position);
  _localRotation = LocalRotationFor(rotation);
  Changed();
}

// Multiplies axis by axis and ignores rotation between levels: under a parent scaled (2, 1, 1), a
// child of scale 1 turned by 90 degrees about z still reports (2, 1, 1).
Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(WorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(InverseWorldMatrix() * glm::vec4(world, 1.0f));
}

// A root gives 0 whatever its place among the roots.
int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  RF_ASSERT(it != _parent->_children.end());  // a child is on its parent's list
  return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  GetObject().SetParent(parent ? &parent->GetObject() : nullptr, keepWorldPose);
}

}  // namespace rf
