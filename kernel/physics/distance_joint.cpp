/*
 * Ties a point of this object's body to a point of another body, or of the ground body when none
 * is set, through a joint that the physics service holds. Connect works out both anchors in world
 * space, fills in the automatic values and gives the service each anchor in its body's own space.
 * Changes to the anchors, the connected body or the collision flag destroy the joint and make a
 * new one, while length and spring changes go into the live joint through ApplyLength. A setter
 * called while no joint exists still stores its value for the next Connect.
 */
#include "kernel/physics/distance_joint.h"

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

// The joint belongs to the service and would outlive this component unless destroyed here.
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

bool DistanceJoint::Connected() const { return GetEngine().Physics().Service().HasJoint(_joint); }

void DistanceJoint::Connect() {
  // Reconnect also comes through here, so a setter called on a disabled component only stores its
  // value and makes no joint.
  if (Connected() || !IsActiveAndEnabled()) return;
  Body* own = GetComponent<Body>();
  if (!own) return;
  own->EnsureCreated();
  Body* other = _connectedBody.Get();
  if (other) other->EnsureCreated();
  if (!own->IsMade() || (other && !other->IsMade())) return;

  auto& physics = GetEngine().Physics();
  PhysicsService& service = physics.Service();
  // The anchors below come from transforms, while LocalPoint answers from the service's bodies;
  // both must hold the same poses first.
  physics.SyncTransforms();
  Vector2 a = WorldAnchor();
  if (_autoConfigureConnectedAnchor) {
    // On the connected body's own position; without a body, the world point under the anchor.
    _connectedAnchor = other ? Vector2(0, 0) : a;
  }
  Vector2 b = WorldConnectedAnchor();
  // Needs the connected anchor settled above. Anchors at (0, 0) and (3, 4) store a distance of 5,
  // replacing the old value.
  if (_autoConfigureDistance) _distance = glm::length(a - b);

  DistanceJointDesc def;
  def.a = own->Id();
  def.b = other ? other->Id() : service.GroundBody();
  if (def.a == def.b) {
    Log::Error("The distance joint on \"" + GetObject().Name() + "\" is connected to its own body; it holds nothing.");
    return;
  }
  def.localAnchorA = service.LocalPoint(def.a, a);
  def.localAnchorB = service.LocalPoint(def.b, b);
  def.collideConnected = _enableCollision;
  _joint = service.CreateDistanceJoint(def);
  ApplyLength();
}

void DistanceJoint::ApplyLength() {
  PhysicsService& service = GetEngine().Physics().Service();
  if (!service.HasJoint(_joint)) return;
  const float slop = PhysicsService::LinearSlop();
  // A zero or negative distance is raised to the slop. With length 3 and _maxStretch 2, the limits
  // are slop to 6 for a spring, slop to 3 for _maxDistanceOnly and 3 to 3 for a rigid joint.
  const float length = std::max(_distance, slop);
  // A spring needs room between its limits; a rigid joint holds its length unless slack is allowed.
  service.SetDistanceLimits(_joint, length, IsSpring() || _maxDistanceOnly ? slop : length,
                            IsSpring() ? length * _maxStretch : length, IsSpring() ? _stiffness : 0,
                            IsSpring() ? _damping : 0);
}

float DistanceJoint::CurrentLength() const {
  if (!Connected()) return _distance;
  return glm::length(WorldAnchor() - WorldConnectedAnchor());
}

void DistanceJoint::SetSpring(float stiffness, float damping, float maxStretch) {
  // Stiffness 0 makes the joint rigid, and ApplyLength then passes 0 for damping whatever is
  // stored here. A stretch below 1 would put the upper limit under the length itself.
  _stiffness = std::max(stiffness, 0.0f);
  _damping = std::max(damping, 0.0f);
  _maxStretch = std::max(maxStretch, 1.0f);
  ApplyLength();
}

void DistanceJoint::Disconnect() {
  if (!Connected()) return;
  GetEngine().Physics().Service().DestroyJoint(_joint);
  _joint = {};
}

void DistanceJoint::Reconnect() {
  Disconnect();
  Connect();
}

void DistanceJoint::SetConnectedBody(Body* body) {
  // Reconnecting measures the automatic anchor and distance afresh for the new body.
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
