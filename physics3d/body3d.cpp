#include "physics3d/body3d.h"

#include <glm/gtc/quaternion.hpp>

#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(Body3D, "Body3D") {
  d.Field("_mass", &Body3D::_mass);
  d.Field("_useGravity", &Body3D::_useGravity);
  d.Field("_isKinematic", &Body3D::_isKinematic);
  d.Field("_constraints", &Body3D::_constraints);
  d.Field("_velocity", &Body3D::_velocity);
  d.Field("_angularVelocity", &Body3D::_angularVelocity);
}

namespace {

constexpr float kMinimumMass = 1e-4f;

// Zeroes the components of v whose axes are frozen; first is the flag of the x axis.
Vector3 Masked(Vector3 v, BodyConstraints constraints, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
  if (HasAll(constraints, x)) v.x = 0;
  if (HasAll(constraints, y)) v.y = 0;
  if (HasAll(constraints, z)) v.z = 0;
  return v;
}

}  // namespace

void Body3D::SetMass(float mass) { _mass = mass > kMinimumMass ? mass : kMinimumMass; }

Vector3 Body3D::Position() const { return GetTransform().Position(); }

Quaternion Body3D::Rotation() const { return GetTransform().Rotation(); }

void Body3D::AddForce(Vector3 force, ForceMode3D mode) {
  const float mass = _mass > kMinimumMass ? _mass : kMinimumMass;
  switch (mode) {
    case ForceMode3D::Force: _pendingAcceleration += force / mass; break;
    case ForceMode3D::Acceleration: _pendingAcceleration += force; break;
    case ForceMode3D::Impulse: _velocity += force / mass; break;
    case ForceMode3D::VelocityChange: _velocity += force; break;
  }
}

void Body3D::OnPhysicsStep() {
  Transform& transform = GetTransform();
  if (_moveRotation) transform.SetRotation(glm::normalize(*_moveRotation));
  if (_movePosition) transform.SetPosition(*_movePosition);
  _moveRotation.reset();
  _movePosition.reset();
  if (_isKinematic) {
    _pendingAcceleration = {0, 0, 0};
    return;
  }
  Integrate(GetEngine().GetTime().Delta());
}

void Body3D::Integrate(float dt) {
  Vector3 acceleration = _pendingAcceleration;
  _pendingAcceleration = {0, 0, 0};
  if (_useGravity) acceleration += Vector3(GetEngine().Physics().Gravity(), 0);
  _velocity += acceleration * dt;
  _velocity = Masked(_velocity, _constraints, BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                     BodyConstraints::FreezePositionZ);
  _angularVelocity = Masked(_angularVelocity, _constraints, BodyConstraints::FreezeRotationX,
                            BodyConstraints::FreezeRotationY, BodyConstraints::FreezeRotationZ);

  Transform& transform = GetTransform();
  if (_velocity != Vector3(0, 0, 0)) transform.SetPosition(transform.Position() + _velocity * dt);
  const float speed = glm::length(_angularVelocity);
  if (speed > 0) {
    const Quaternion turn = glm::angleAxis(glm::radians(speed * dt), _angularVelocity / speed);
    transform.SetRotation(glm::normalize(turn * transform.Rotation()));
  }
}

}  // namespace rf
