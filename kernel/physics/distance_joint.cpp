#include "kernel/physics/distance_joint.h"

#include <box2d/box2d.h>

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"

namespace rf {

RF_DEFINE_CLASS(DistanceJoint, "DistanceJoint") {
  d.Field("_connectedBody", &DistanceJoint::_connectedBody);
  d.Field("_anchor", &DistanceJoint::_anchor);
  d.Field("_connectedAnchor", &DistanceJoint::_connectedAnchor);
  d.Field("_autoConfigureDistance", &DistanceJoint::_autoConfigureDistance);
  d.Field("_autoConfigureConnectedAnchor", &DistanceJoint::_autoConfigureConnectedAnchor);
  d.Field("_distance", &DistanceJoint::_distance);
  d.Field("_maxDistanceOnly", &DistanceJoint::_maxDistanceOnly);
  d.Field("_enableCollision", &DistanceJoint::_enableCollision);
  d.Field("_stiffness", &DistanceJoint::_stiffness).Within(0, 1e7);
  d.Field("_damping", &DistanceJoint::_damping).Within(0, 1e6);
  d.Field("_maxStretch", &DistanceJoint::_maxStretch).Within(1, 10);
}

DistanceJoint::~DistanceJoint() { Disconnect(); }

Vector2 DistanceJoint::WorldAnchor() const {
  Vector3 p = GetTransform().TransformPoint(Vector3(_anchor, 0));
  return {p.x, p.y};
}

Vector2 DistanceJoint::WorldConnectedAnchor() const {
  if (Body* other = _connectedBody.Get()) {
    Vector3 p = other->GetTransform().TransformPoint(Vector3(_connectedAnchor, 0));
    return {p.x, p.y};
  }
  return _connectedAnchor;  // a point of the world
}

void DistanceJoint::Connect() {
  if (_joint || !IsActiveAndEnabled()) return;
  Body* own = GetComponent<Body>();
  if (!own) return;
  own->EnsureCreated();
  Body* other = _connectedBody.Get();
  if (other) other->EnsureCreated();
  if (!own->HasNative() || (other && !other->HasNative())) return;

  auto& physics = GetEngine().Physics();
  physics.SyncTransforms();
  Vector2 a = WorldAnchor();
  if (_autoConfigureConnectedAnchor) {
    // On the connected body's own position; without a body, the world point under the anchor.
    _connectedAnchor = other ? Vector2(0, 0) : a;
  }
  Vector2 b = WorldConnectedAnchor();
  if (_autoConfigureDistance) _distance = glm::length(a - b);

  b2DistanceJointDef def;
  def.bodyA = own->Native();
  def.bodyB = other ? other->Native() : physics.GroundBody();
  if (def.bodyA == def.bodyB) {
    Log::Error("The distance joint on \"" + GetObject().Name() + "\" is connected to its own body; it holds nothing.");
    return;
  }
  def.localAnchorA = def.bodyA->GetLocalPoint(b2Vec2(a.x, a.y));
  def.localAnchorB = def.bodyB->GetLocalPoint(b2Vec2(b.x, b.y));
  def.collideConnected = _enableCollision;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _joint = physics.Native().CreateJoint(&def);
  ApplyLength();
}

void DistanceJoint::ApplyLength() {
  auto* j = static_cast<b2DistanceJoint*>(_joint);
  if (!j) return;
  const float length = std::max(_distance, b2_linearSlop);
  j->SetLength(length);
  // Box2D clamps each limit by the other: open the lower one first.
  j->SetMinLength(b2_linearSlop);
  j->SetMaxLength(IsSpring() ? length * _maxStretch : length);
  // A spring needs room between its limits; a rigid joint holds its length unless slack is allowed.
  j->SetMinLength(IsSpring() || _maxDistanceOnly ? b2_linearSlop : length);
  j->SetStiffness(IsSpring() ? _stiffness : 0);
  j->SetDamping(IsSpring() ? _damping : 0);
}

float DistanceJoint::CurrentLength() const {
  if (!_joint) return _distance;
  return glm::length(WorldAnchor() - WorldConnectedAnchor());
}

void DistanceJoint::SetSpring(float stiffness, float damping, float maxStretch) {
  _stiffness = std::max(stiffness, 0.0f);
  _damping = std::max(damping, 0.0f);
  _maxStretch = std::max(maxStretch, 1.0f);
  ApplyLength();
}

void DistanceJoint::Disconnect() {
  if (!_joint) return;
  GetEngine().Physics().Native().DestroyJoint(_joint);
  _joint = nullptr;
}

void DistanceJoint::Reconnect() {
  Disconnect();
  Connect();
}

void DistanceJoint::SetConnectedBody(Body* body) {
  _connectedBody = Ref<Body>(body);
  Reconnect();
}

void DistanceJoint::SetAnchor(Vector2 anchor) {
  _anchor = anchor;
  Reconnect();
}

void DistanceJoint::SetConnectedAnchor(Vector2 anchor) {
  _connectedAnchor = anchor;
  Reconnect();
}

void DistanceJoint::SetDistance(float distance) {
  _distance = distance;
  ApplyLength();
}

void DistanceJoint::SetMaxDistanceOnly(bool on) {
  _maxDistanceOnly = on;
  SetDistance(_distance);
}

void DistanceJoint::SetEnableCollision(bool on) {
  _enableCollision = on;
  Reconnect();
}

}  // namespace rf
