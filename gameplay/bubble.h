#pragma once
// A bubble that catches the target weight when it floats into it and carries it upwards
// slowly; a tap pops it and the weight falls on with the speed it had. Other weights and
// the rope links pass through.
#include <string>

#include "gameplay/tappable.h"

namespace rf {

class Body;
class ParticleEmitter;

class Bubble : public Tappable {
  RF_CLASS(Bubble, Tappable)

 public:
  Bubble() = default;
  bool Carrying() const { return static_cast<bool>(_carried); }
  void OnTap() override;

 protected:
  void OnTriggerBegin(Collider& other) override;
  void OnPhysicsStep() override;

 private:
  void Pop();

  float _riseSpeed = 1.2f;  // world units a second, upwards
  float _grip = 5.0f;       // how quickly the carried weight takes that speed, per second
  Ref<ParticleEmitter> _popEffect;
  std::string _catchSound;
  std::string _popSound;

  Ref<Body> _carried;
  float _gravityScale = 1;  // the carried body's own, given back when it is let go
  bool _popped = false;
};

}  // namespace rf
