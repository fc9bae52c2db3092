#pragma once
// A star of the level: a small trigger that the target weight collects by touching it.
// It chimes, pops (a quick swell, then gone), throws its particles and fires StarCollected, which
// the interface turns into a star flying to the counter at the top. Other bodies, ropes
// and weights that are not the target pass through it.
#include <string>

#include "core/injected_mono.h"

namespace rf {

class ParticleEmitter;
class Transform;

class Star : public InjectedMono {
  RF_CLASS(Star, InjectedMono)

 public:
  static constexpr float kPopSeconds = 0.12f;
  static constexpr float kPopScale = 1.5f;
  static constexpr int kBurst = 18;

  Star() = default;

  bool Collected() const { return _collected; }

 protected:
  void OnTriggerBegin(Collider& other) override;

 private:
  void Collect();

  Ref<ParticleEmitter> _particle;
  Ref<Transform> _visual;  // the drawn star; the object itself when unset
  std::string _sound;      // the pick-up chime
  bool _collected = false;
};

}  // namespace rf
