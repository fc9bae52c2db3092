#include "gameplay/cut_particle.h"

#include "core/signals/signal_bus.h"
#include "platform/class_builder.h"
#include "platform/render/particle_emitter.h"

namespace rf {

RF_DEFINE_CLASS(CutParticle, "CutParticle") { d.Get("_particleSystem", &CutParticle::_particleSystem); }

void CutParticle::OnSyncStart() {
  if (_signalBus) _signalBus->Sub(this, &CutParticle::Trigger);
}

void CutParticle::Trigger(TriggerCutParticle a) {
  ParticleEmitter* emitter = _particleSystem.Get();
  if (!emitter) return;
  emitter->GetTransform().SetPosition(a.Pos);
  emitter->Emit(kBurst);
}

}  // namespace rf
