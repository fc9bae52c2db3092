#include "gameplay/cut_particle.h"

#include <glm/geometric.hpp>

#include "core/signals/signal_bus.h"
#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(CutParticle, "CutParticle") {
  d.Get("_particleSystem", &CutParticle::_particleSystem);
  d.Field("_spark", &CutParticle::_spark);
  d.Field("_sparkCount", &CutParticle::_sparkCount);
  d.Field("_flash", &CutParticle::_flash);
}

void CutParticle::OnCreate() {
  InjectedMono::OnCreate();
  if (SpriteRenderer* flash = _flash.Get()) {
    // Taken at creation, because Spark later shrinks the ring and needs the laid-out size to grow
    // it back to.
    _flashScale = flash->GetTransform().LocalScale();
    flash->GetMaterial().SetColor({1, 1, 1, 0});  // hidden until the first cut
  }
}

void CutParticle::OnSyncStart() {
  if (_signalBus) _signalBus->Sub(this, &CutParticle::Trigger);
}

void CutParticle::Trigger(TriggerCutParticle a) {
  ParticleEmitter* emitter = _particleSystem.Get();
  // Without the main emitter the spark and the ring are skipped too.
  if (!emitter) return;
  emitter->GetTransform().SetPosition(a.Pos);
  emitter->Emit(kBurst);
  Spark(a.Pos);
}

void CutParticle::Spark(Vector3 at) {
  // The samples of one frame that meet a link all report it; it sparks once.
  const long long frame = GetTime().FrameCount();
  if (frame == _sparkFrame && glm::distance(at, _sparkAt) < 0.3f) return;
  _sparkFrame = frame;
  _sparkAt = at;
  if (ParticleEmitter* spark = _spark.Get()) {
    spark->GetTransform().SetPosition(at);
    spark->Emit(_sparkCount);
  }
  if (GetEngine().Access().ReducedMotion()) return;  // sparks, but no flash
  if (SpriteRenderer* flash = _flash.Get()) {
    Transform& ring = flash->GetTransform();
    ring.SetPosition({at.x, at.y, ring.Position().z});
    ring.SetLocalScale(_flashScale * 0.3f);
    // Faded through its material, so the ring's outline fades with its fill.
    flash->GetMaterial().SetColor({1, 1, 1, 1});
    GetEngine().GetTweens().Scale(ring, _flashScale, kFlashSeconds);
    flash->TweenMaterialColor({1, 1, 1, 0}, kFlashSeconds);
  }
}

}  // namespace rf
