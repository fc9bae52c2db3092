/*
 * Ties a component's settings and transform to a body in the physics service. That body is made
 * only once the object is active; before then the settings are just stored, pose changes go to the
 * transform alone, and velocities and forces are dropped. ApplySettings hands over the stored
 * settings when the body is made. Pose setters write both sides and note the transform's version
 * so that the two stay in step. Angles are degrees here and radians in the service.
 */
#include "kernel/physics/body.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/load_context.h"
#include "kernel/physics/collider.h"

namespace rf {

// Body has no setters for the damping values and _bullet; within this class ApplySettings alone
// passes them on.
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

// Counts one body toward the load's limit, and throws through CountBodies when that is passed.
void Body::CountBuild(LoadContext& load) const { load.CountBodies(1); }

namespace {

BodyKind KindOf(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return BodyKind::Dynamic;
    case BodyType::Kinematic: return BodyKind::Kinematic;
    // A value outside the enum also ends here and makes a body that does not move.
    default: return BodyKind::Static;
  }
}

// Below this a body's mass is taken as this: Box2D needs a dynamic body to weigh something.
constexpr float kLeastMass = 1e-4f;

}  // namespace

Body::~Body() {
  // A body that was never made was never registered either, so there is nothing to undo.
  if (!_body) return;
  auto& physics = GetEngine().Physics();
  physics.Unregister(this);
  // Shapes and joints on the body go with it; their handles with them.
  physics.Service().DestroyBody(_body);
  _body = {};
}

void Body::EnsureCreated() {
  // Repeated calls do nothing, which lets OnCreate, OnEnable, Id and the colliders all call this
  // in any order.
  if (_body || !GetObject().ActiveInHierarchy()) return;
  auto& physics = GetEngine().Physics();
  Vector3 p = GetTransform().Position();
  _body = physics.Service().CreateBody({KindOf(_bodyType), {p.x, p.y}, glm::radians(GetTransform().Angle())});
  // Marks the pose just read as already in the body, so it does not count as a later move.
  _syncedVersion = GetTransform().Version();
  physics.Register(this);
  // Must follow the assignment of _body, since ApplySettings returns at once without one.
  ApplySettings();
}

void Body::ApplySettings() {
  if (!_body) return;
  PhysicsService& service = GetEngine().Physics().Service();
  service.SetKind(_body, KindOf(_bodyType));
  service.SetGravityScale(_body, _gravityScale);
  service.SetDamping(_body, _linearDamping, _angularDamping);
  service.SetFixedRotation(_body, _fixedRotation);
  service.SetBullet(_body, _bullet);
  service.SetEnabled(_body, _simulated && IsActiveAndEnabled());
  // Mass goes last: Box2D works it out anew from the shapes when a body's type or fixed rotation
  // changes, which would overwrite a value set earlier.
  RefreshMass();
}

void Body::RefreshMass() {
  if (!_body || _bodyType != BodyType::Dynamic) return;
  // A mass of 0 or -2 becomes 0.0001; a positive one goes through unchanged. Colliders call this
  // after adding or removing a shape, as that too makes Box2D recompute the mass.
  GetEngine().Physics().Service().SetDynamicMass(_body, _mass > 0 ? _mass : kLeastMass);
}

void Body::OnEnable() {
  // An object created inactive got no body in OnCreate, so this may be the first chance to make
  // it.
  EnsureCreated();
  if (_body) GetEngine().Physics().Service().SetEnabled(_body, _simulated);
}

void Body::OnDisable() {
  // The body is switched off, not destroyed, so its id stays valid and enabling only switches it
  // on again.
  if (_body) GetEngine().Physics().Service().SetEnabled(_body, false);
}

void Body::SetType(BodyType type) {
  _bodyType = type;
  // Applies everything, because a body turning dynamic needs its mass set, which RefreshMass skips
  // for the other types.
  ApplySettings();
}

void Body::SetMass(float mass) {
  _mass = mass;
  RefreshMass();
}

void Body::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) GetEngine().Physics().Service().SetGravityScale(_body, scale);
}

void Body::SetSimulated(bool simulated) {
  _simulated = simulated;
  // Both conditions count, so turning simulation on does not wake the body of a disabled
  // component.
  if (_body) GetEngine().Physics().Service().SetEnabled(_body, simulated && IsActiveAndEnabled());
}

void Body::SetFixedRotation(bool fixed) {
  _fixedRotation = fixed;
  if (_body) GetEngine().Physics().Service().SetFixedRotation(_body, fixed);
}

Vector2 Body::Position() const {
  if (_body) return GetEngine().Physics().Service().Position(_body);
  Vector3 p = GetTransform().Position();
  return {p.x, p.y};
}

float Body::Rotation() const {
  return _body ? glm::degrees(GetEngine().Physics().Service().Angle(_body)) : GetTransform().Angle();
}

void Body::SetRotation(float degrees) {
  GetTransform().SetAngle(degrees);
  if (_body) {
    PhysicsService& service = GetEngine().Physics().Service();
    // Keeps the simulation's own position; the transform may be showing one interpolated between
    // steps.
    service.SetPose(_body, service.Position(_body), glm::radians(degrees));
    // Read after the transform was written, so the new version covers that write and it is not
    // taken for a move by other code.
    _syncedVersion = GetTransform().Version();
    // Drops the pose before the last step; blending from it would show the jump as a slide.
    _hasPrevious = false;
  }
}

void Body::SetPosition(Vector2 position) {
  Vector3 old = GetTransform().Position();
  // Physics is flat, so the old z is carried over.
  GetTransform().SetPosition({position.x, position.y, old.z});
  if (_body) {
    PhysicsService& service = GetEngine().Physics().Service();
    service.SetPose(_body, position, service.Angle(_body));
    _syncedVersion = GetTransform().Version();
    _hasPrevious = false;
  }
}

Vector2 Body::Velocity() const { return _body ? GetEngine().Physics().Service().Velocity(_body) : Vector2(0, 0); }

void Body::SetVelocity(Vector2 v) {
  // Without a body the velocity is not kept for later; set it once the body is made.
  if (_body) GetEngine().Physics().Service().SetVelocity(_body, v);
}

float Body::AngularVelocity() const {
  return _body ? glm::degrees(GetEngine().Physics().Service().AngularVelocity(_body)) : 0;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  if (_body) GetEngine().Physics().Service().SetAngularVelocity(_body, glm::radians(degreesPerSecond));
}

void Body::AddForce(Vector2 force, ForceMode mode) {
  if (!_body) return;
  PhysicsService& service = GetEngine().Physics().Service();
  // A force acts over the step, an impulse at once: an impulse of 6 on a mass of 2 adds 3 to the
  // speed immediately, while a force of 6 needs a second for that.
  if (mode == ForceMode::Force) {
    service.ApplyForce(_body, force);
  } else {
    service.ApplyImpulse(_body, force);
  }
}

void Body::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode mode) {
  if (!_body) return;
  PhysicsService& service = GetEngine().Physics().Service();
  if (mode == ForceMode::Force) {
    // The point is in world coordinates, and a push off the centre of mass also turns the body.
    service.ApplyForceAt(_body, force, point);
  } else {
    service.ApplyImpulseAt(_body, force, point);
  }
}

void Body::AddTorque(float torque, ForceMode mode) {
  if (!_body) return;
  PhysicsService& service = GetEngine().Physics().Service();
  if (mode == ForceMode::Force) {
    service.ApplyTorque(_body, torque);
  } else {
    service.ApplyAngularImpulse(_body, torque);
  }
}

}  // namespace rf
