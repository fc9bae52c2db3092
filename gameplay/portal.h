#pragma once
// One of a pair of portals. A weight (target or not) that enters this one's trigger
// leaves the other's mouth with the same speed, turned by the angle between the two:
// what went into this mouth comes out of that one. Its ropes stay behind: the weight's
// joints are let go as it passes. A mouth faces along its object's local up.
#include <string>

#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class Body;

class Portal : public Behaviour {
  RF_CLASS(Portal, Behaviour)

 public:
  Portal() = default;
  Portal* Exit() const { return _exit.Get(); }
  // The direction out of the mouth, a unit vector in world axes.
  Vector2 Facing() const;
  // Speed of a body that entered `from` with `velocity`, as it leaves `to`.
  static Vector2 TurnThrough(Vector2 velocity, float fromAngle, float toAngle);

  // How long a body that came out of a portal is left alone by both of the pair.
  static constexpr double kRest = 0.25;

 protected:
  void OnTriggerBegin(Collider& other) override;

 private:
  void Receive(Body& body, Vector2 velocity);

  Ref<Portal> _exit;
  float _clearance = 1.0f;  // how far out of the exit's centre the body appears
  std::string _warpSound;

  Ref<Body> _resting;  // came out here a moment ago
  double _restUntil = -1;
};

}  // namespace rf
