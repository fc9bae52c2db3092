#include "kernel/physics/body.h"

#include <cmath>

#include <box2d/box2d.h>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/load_context.h"
#include "kernel/physics/collider.h"

namespace rf {

RF_DEFINE_CLASS(Body, "Body") {
  d.Field("_bodyType", &Body::_bodyType);
  d.Field("_mass", &Body::_mass);
  d.Field("_gravityScale", &Body::_gravityScale);
  d.Field("_linearDamping", &Body::_linearDamping);
  d.Field("_angularDamping", &Body::_angularDamping);
  d.Field("_simulated", &Body::_simulated);
  d.Field("_fixedRotation", &Body::_fixedRotation);
  d.Field("_bullet", &Body::_bullet);
}

void Body::CountBuild(LoadContext& load) const { load.CountBodies(1); }

namespace {
b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
  }
}
}  // namespace

Body::~Body() {
  if (!_body) return;
  auto& physics = GetEngine().Physics();
  physics.Unregister(this);
  // Fixtures and joints on the body go with it; the world's goodbye clears their pointers.
  physics.Native().DestroyBody(_body);
  _body = nullptr;
}

void Body::EnsureCreated() {
  if (_body || !GetObject().ActiveInHierarchy()) return;
  auto& physics = GetEngine().Physics();
  b2BodyDef def;
  def.type = ToB2(_bodyType);
  Vector3 p = GetTransform().Position();
  def.position.Set(p.x, p.y);
  def.angle = glm::radians(GetTransform().Angle());
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _body = physics.Native().CreateBody(&def);
  _syncedVersion = GetTransform().Version();
  physics.Register(this);
  ApplySettings();
}

void Body::ApplySettings() {
  if (!_body) return;
  _body->SetType(ToB2(_bodyType));
  _body->SetGravityScale(_gravityScale);
  _body->SetLinearDamping(_linearDamping);
  _body->SetAngularDamping(_angularDamping);
  _body->SetFixedRotation(_fixedRotation);
  _body->SetBullet(_bullet);
  _body->SetEnabled(_simulated && IsActiveAndEnabled());
  RefreshMass();
}

void Body::RefreshMass() {
  if (!_body || _bodyType != BodyType::Dynamic) return;
  _body->ResetMassData();
  b2MassData data;
  _body->GetMassData(&data);
  float mass = _mass > 0 ? _mass : 1e-4f;
  if (data.mass > 0) {
    // Keep the shape's distribution, scaled to the body's mass.
    float k = mass / data.mass;
    data.I = (data.I - data.mass * b2Dot(data.center, data.center)) * k + mass * b2Dot(data.center, data.center);
  } else {
    data.center.SetZero();
    data.I = mass * 0.05f;
  }
  data.mass = mass;
  // Box2D asserts that the inertia about the centre stays positive; without one the
  // body does not turn.
  if (!(data.I - mass * b2Dot(data.center, data.center) > 0) || !std::isfinite(data.I)) data.I = 0;
  _body->SetMassData(&data);
}

void Body::OnEnable() {
  EnsureCreated();
  if (_body) _body->SetEnabled(_simulated);
}

void Body::OnDisable() {
  if (_body) _body->SetEnabled(false);
}

void Body::SetType(BodyType type) {
  _bodyType = type;
  ApplySettings();
}

void Body::SetMass(float mass) {
  _mass = mass;
  RefreshMass();
}

void Body::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

void Body::SetSimulated(bool simulated) {
  _simulated = simulated;
  if (_body) _body->SetEnabled(simulated && IsActiveAndEnabled());
}

void Body::SetFixedRotation(bool fixed) {
  _fixedRotation = fixed;
  if (_body) _body->SetFixedRotation(fixed);
}

Vector2 Body::Position() const {
  if (_body) return {_body->GetPosition().x, _body->GetPosition().y};
  Vector3 p = GetTransform().Position();
  return {p.x, p.y};
}

float Body::Rotation() const { return _body ? glm::degrees(_body->GetAngle()) : GetTransform().Angle(); }

void Body::SetRotation(float degrees) {
  GetTransform().SetAngle(degrees);
  if (_body) {
    _body->SetTransform(_body->GetPosition(), glm::radians(degrees));
    _syncedVersion = GetTransform().Version();
    _hasPrevious = false;
  }
}

void Body::SetPosition(Vector2 position) {
  Vector3 old = GetTransform().Position();
  GetTransform().SetPosition({position.x, position.y, old.z});
  if (_body) {
    _body->SetTransform(b2Vec2(position.x, position.y), _body->GetAngle());
    _syncedVersion = GetTransform().Version();
    _hasPrevious = false;
  }
}

Vector2 Body::Velocity() const {
  if (!_body) return {0, 0};
  return {_body->GetLinearVelocity().x, _body->GetLinearVelocity().y};
}

void Body::SetVelocity(Vector2 v) {
  if (_body) _body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Body::AngularVelocity() const { return _body ? glm::degrees(_body->GetAngularVelocity()) : 0; }

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (_body) _body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Body::AddForce(Vector2 force, ForceMode mode) {
  if (!_body) return;
  if (mode == ForceMode::Force) {
    _body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  } else {
    _body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  }
}

void Body::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode mode) {
  if (!_body) return;
  if (mode == ForceMode::Force) {
    _body->ApplyForce(b2Vec2(force.x, force.y), b2Vec2(point.x, point.y), true);
  } else {
    _body->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(point.x, point.y), true);
  }
}

void Body::AddTorque(float torque, ForceMode mode) {
  if (!_body) return;
  if (mode == ForceMode::Force) {
    _body->ApplyTorque(torque, true);
  } else {
    _body->ApplyAngularImpulse(torque, true);
  }
}

}  // namespace rf
