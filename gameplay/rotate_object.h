#pragma once
// Turns its object's transform (not its body) about its own position, around the world
// z axis, at a steady speed in scaled time.
#include <string>

#include "kernel/behaviour.h"

namespace rf {

class Body;

class RotateObject : public Behaviour {
  RF_CLASS(RotateObject, Behaviour)

 public:
  RotateObject() = default;
  float RotateSpeed() const { return _rotateSpeed; }

 protected:
  void OnFrame() override;
  void OnCollisionBegin(const Collision& collision) override;

 private:
  Ref<Body> _rigidbody;    // level data that nothing reads
  float _rotateSpeed = 0;  // degrees per second
  std::string _hitSound;   // a weight striking the bar
};

}  // namespace rf
