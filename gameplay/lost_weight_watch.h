#pragma once
// Ends a level that can no longer be won: when the target weight on this object leaves
// the camera's view, or lies free of every rope and slow for a while short of a finish,
// the level is lost at once, through the finish signal like any other loss. It watches
// only while the level runs: not before the start, not after the first finish signal.
#include "core/injected_mono.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class Body;
class Weight;

class LostWeightWatch : public InjectedMono {
  RF_CLASS(LostWeightWatch, InjectedMono)

 public:
  LostWeightWatch() = default;

  // The weight is wholly outside the view rectangle of the main camera.
  bool OutOfView() const;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;

 private:
  void OnFinish(FinishSignal signal);
  bool Hanging() const;
  void Lose();

  float _restSpeed = 0.15f;   // world units a second below which the weight counts as at rest
  float _restSeconds = 1.0f;  // how long it must rest to be lost
  Ref<Weight> _weight;
  Ref<Body> _body;
  float _rested = 0;
  bool _finished = false;
};

}  // namespace rf
