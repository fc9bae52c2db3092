/*
 * Turns a trigger touch into a lost level: the entering collider's own object is searched for a
 * Weight, and other objects or non-target weights are ignored.
 */
#include "gameplay/death_zone.h"

#include "core/signals/signal_bus.h"
#include "gameplay/finish_report.h"
#include "gameplay/weight.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"

namespace rf {

RF_DEFINE_CLASS(DeathZone, "DeathZone") {}

void DeathZone::OnTriggerBegin(Collider& other) {
  Weight* weight = other.GetObject().GetComponent<Weight>();
  if (weight && weight->IsTargetWeight()) FireFinish(GetEngine(), _signalBus.Get(), false);
}

}  // namespace rf
