#pragma once
// A star of the level: a small trigger that the target weight collects by touching it.
// It chimes, pops (a quick swell, then gone), throws its particles and fires StarCollected, which
// the interface turns into a star flying to the counter at the top. Other bodies, ropes
// and weights that are not the target pass through it.
//
// The chimes rise through a level: the first star plays _sound, the second the same a
// major third higher, the third (and any after it) _lastSound, a fuller chime. Each star
// hears every StarCollected of its scene, so it knows how many came before it.
#include <string>

#include "core/injected_mono.h"
#include "flow/signals/star_collected.h"

namespace rf {

class ParticleEmitter;
class Transform;

class Star : public InjectedMono {
  RF_CLASS(Star, InjectedMono)

 public:
  static constexpr float kPopSeconds = 0.12f;
  static constexpr float kPopScale = 1.5f;
  static constexpr int kBurst = 18;
  static constexpr float kSecondPitch = 1.2599f;  // four semitones up

  Star() = default;

  bool Collected() const { return _collected; }

 protected:
  void OnTriggerBegin(Collider& other) override;

 private:
  void Collect();
  void OnStar(StarCollected /*signal*/) { ++_before; }
  void Chime();

  Ref<ParticleEmitter> _particle;
  Ref<Transform> _visual;  // the drawn star; the object itself when unset
  std::string _sound;      // the pick-up chime
  std::string _lastSound;  // the third star's; none: _sound once more
  int _before = 0;         // stars of this scene collected before this one
  bool _collected = false;
};

}  // namespace rf
