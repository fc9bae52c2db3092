#pragma once
// The finish object: the target weight reaching it ends the level, won or lost as its
// own flag says. It reports once per level.
#include <string>

#include "core/injected_mono.h"

namespace rf {

class ParticleEmitter;

class BeerCan : public InjectedMono {
  RF_CLASS(BeerCan, InjectedMono)

 public:
  BeerCan() = default;

  bool IsRightFinish() const { return _isRightFinish; }
  bool Finished() const { return _finished; }
  // Plays the effect and fires the outcome; later calls do nothing.
  void Finish();

 private:
  bool _isRightFinish = true;
  Ref<ParticleEmitter> _particle;
  bool _finished = false;
  std::string _finishSound;
};

}  // namespace rf
