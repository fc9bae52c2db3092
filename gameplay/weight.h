#pragma once
// The body the player brings to the finish. It hangs from its ropes by joints of its own,
// drops a rope's joint when any link of that rope is cut, and, as the target weight,
// ends the level at a finish object (freezing there), a death object or a death zone.
#include <string>

#include "core/injected_mono.h"
#include "gameplay/cut_signals.h"

namespace rf {

class Body;
class ParticleEmitter;

class Weight : public InjectedMono {
  RF_CLASS(Weight, InjectedMono)

 public:
  Weight() = default;

  bool IsTargetWeight() const { return _isTargetWeight; }
  // A new joint from the weight's centre to rig's centre, 0.2 world units long.
  void SetupRigidbody(Body& rig);

  static constexpr float kJointDistance = 0.2f;

 protected:
  void OnSyncStart() override;
  void OnTriggerBegin(Collider& other) override;

 private:
  void RemoveJoint(RemoveHinge data);
  void Die();
  void DestroyAllJoints();

  bool _isTargetWeight = false;
  float _distanceFromLastChain = 0.6f;  // level data that nothing reads
  Ref<ParticleEmitter> _particleSystem;
  Ref<Body> _rigidbody;
  std::string _lossSound;  // touching spikes or a hazard
};

}  // namespace rf
