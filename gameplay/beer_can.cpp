/*
 * Reports the finish once, with its effect and sound first and the signal last.
 */
#include "gameplay/beer_can.h"

#include "core/signals/signal_bus.h"
#include "gameplay/finish_report.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/render/particle_emitter.h"

namespace rf {

RF_DEFINE_CLASS(BeerCan, "BeerCan") {
  d.Field("_isRightFinish", &BeerCan::_isRightFinish);
  d.Field("_particle", &BeerCan::_particle);
  d.Field("_finishSound", &BeerCan::_finishSound);
}

void BeerCan::Finish() {
  if (_finished) return;
  // Set before the signal goes out, so a handler that calls Finish() again returns at once.
  _finished = true;
  if (ParticleEmitter* effect = _particle.Get()) effect->Play();
  GetEngine().GetAudio().PlayAt(_finishSound, GetTransform().Position());
  FireFinish(GetEngine(), _signalBus.Get(), _isRightFinish);
}

}  // namespace rf
