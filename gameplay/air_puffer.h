#pragma once
// A puffer fixed in the level: a tap blows one short gust, an impulse given once to every
// body in its trigger zone, and then it needs a rest before it blows again. The charge
// sprite grows back to full size over the rest, and is dim until it gets there.
#include <string>
#include <vector>

#include "gameplay/tappable.h"

namespace rf {

class Body;
class ParticleEmitter;
class SpriteRenderer;

class AirPuffer : public Tappable {
  RF_CLASS(AirPuffer, Tappable)

 public:
  AirPuffer() = default;
  void OnTap() override;
  bool Ready() const;
  // 0 just after a gust, 1 when it can blow again.
  float Charge() const;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnTriggerStay(Collider& other) override;
  void OnFrame() override;

 private:
  Vector2 _impulse{0, 40};  // in the puffer's own axes, given to each body once per gust
  float _cooldown = 1.2f;   // seconds of scaled time
  Ref<SpriteRenderer> _charge;
  Ref<ParticleEmitter> _gustEffect;
  std::string _gustSound;

  std::vector<Ref<Body>> _inZone;  // bodies found in the zone by the last physics step
  double _readyAt = 0;
  Vector3 _chargeScale{1, 1, 1};
};

}  // namespace rf
