#pragma once
// Keeps a point of this object's body at a distance from a point of another body (or of
// the world, without one). With automatic configuration, when the joint connects, the
// connected anchor goes to the connected body's position (or, with no body, to the world
// point under the anchor) and the distance is taken from the two anchors' world positions.
#include "base/math_types.h"
#include "base/object.h"
#include "kernel/component.h"
#include "physics/physics_id.h"

namespace rf {

class Body;

class DistanceJoint : public Component {
  RF_CLASS(DistanceJoint, Component)

 public:
  ~DistanceJoint() override;

  Body* ConnectedBody() const { return _connectedBody.Get(); }
  void SetConnectedBody(Body* body);
  Vector2 Anchor() const { return _anchor; }
  void SetAnchor(Vector2 anchor);
  Vector2 ConnectedAnchor() const { return _connectedAnchor; }
  void SetConnectedAnchor(Vector2 anchor);
  bool AutoConfigureDistance() const { return _autoConfigureDistance; }
  void SetAutoConfigureDistance(bool on) { _autoConfigureDistance = on; }
  bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
  void SetAutoConfigureConnectedAnchor(bool on) { _autoConfigureConnectedAnchor = on; }
  float Distance() const { return _distance; }
  void SetDistance(float distance);
  bool MaxDistanceOnly() const { return _maxDistanceOnly; }
  void SetMaxDistanceOnly(bool on);
  bool EnableCollision() const { return _enableCollision; }
  void SetEnableCollision(bool on);
  // A spring instead of a rigid length: it pulls towards the distance with `stiffness`
  // newtons a metre (0: rigid) and `damping` newton-seconds a metre, and never gets
  // longer than `maxStretch` times the distance.
  float Stiffness() const { return _stiffness; }
  float Damping() const { return _damping; }
  float MaxStretch() const { return _maxStretch; }
  void SetSpring(float stiffness, float damping, float maxStretch);
  bool IsSpring() const { return _stiffness > 0; }
  // The present length between the two anchors; the distance while unconnected.
  float CurrentLength() const;

  bool Connected() const;
  // The service's joint while connected, else none.
  JointId Id() const { return _joint; }
  // The two anchors in world space.
  Vector2 WorldAnchor() const;
  Vector2 WorldConnectedAnchor() const;

 protected:
  void OnEnable() override { Connect(); }
  void OnDisable() override { Disconnect(); }

 private:
  friend class PhysicsWorld;
  void Connect();
  void Disconnect();
  void Reconnect();
  void ApplyLength();

  Ref<Body> _connectedBody;
  Vector2 _anchor{0, 0};
  Vector2 _connectedAnchor{0, 0};
  bool _autoConfigureDistance = true;
  bool _autoConfigureConnectedAnchor = true;
  float _distance = 1;
  bool _maxDistanceOnly = false;
  bool _enableCollision = false;
  float _stiffness = 0;
  float _damping = 0;
  float _maxStretch = 2;

  JointId _joint;
};

}  // namespace rf
