#pragma once
// The burst of particles where a cut happens.
#include "core/injected_mono.h"
#include "gameplay/cut_signals.h"

namespace rf {

class ParticleEmitter;

class CutParticle : public InjectedMono {
  RF_CLASS(CutParticle, InjectedMono)

 public:
  CutParticle() = default;
  static constexpr int kBurst = 5;

 protected:
  void OnSyncStart() override;

 private:
  void Trigger(TriggerCutParticle a);

  Ref<ParticleEmitter> _particleSystem;
};

}  // namespace rf
