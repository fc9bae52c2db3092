#pragma once
// The burst of particles where a cut happens, with a spark: a shower of bright sparks
// and a ring that flashes out, once for each place cut in a frame.
#include "core/injected_mono.h"
#include "gameplay/cut_signals.h"

namespace rf {

class ParticleEmitter;
class SpriteRenderer;

class CutParticle : public InjectedMono {
  RF_CLASS(CutParticle, InjectedMono)

 public:
  CutParticle() = default;
  static constexpr int kBurst = 5;
  static constexpr float kFlashSeconds = 0.2f;

 protected:
  void OnSyncStart() override;
  void OnCreate() override;

 private:
  void Trigger(TriggerCutParticle a);

  void Spark(Vector3 at);

  Ref<ParticleEmitter> _particleSystem;
  Ref<ParticleEmitter> _spark;  // optional
  int _sparkCount = 14;
  Ref<SpriteRenderer> _flash;  // optional; a ring, laid out at its full size
  Vector3 _flashScale{1, 1, 1};
  long long _sparkFrame = -1;
  Vector3 _sparkAt{0, 0, 0};
};

}  // namespace rf
