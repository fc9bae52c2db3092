#pragma once
// Holds a body at a fixed angle, set again (with no spin) at every physics step.
#include "kernel/behaviour.h"

namespace rf {

class Body;

class RotationRope : public Behaviour {
  RF_CLASS(RotationRope, Behaviour)

 public:
  RotationRope() = default;

 protected:
  void OnPhysicsStep() override;

 private:
  float _speed = 0;  // the held angle, in degrees
  Ref<Body> _rigidbody;
};

}  // namespace rf
