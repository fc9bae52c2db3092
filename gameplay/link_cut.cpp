/*
 * Cuts in a fixed order: release signal, callback, rope fade, particles, then destruction. The bus
 * is optional; without it both signals are skipped, while the callback, the fade and the
 * destruction still happen.
 */
#include "gameplay/link_cut.h"

#include "core/signals/signal_bus.h"
#include "gameplay/cut_signals.h"
#include "gameplay/link.h"
#include "gameplay/rope.h"
#include "kernel/engine.h"
#include "kernel/physics/distance_joint.h"

namespace rf {

bool LinkCut::Apply(SceneObject& cut, SignalBus* bus, Vector3 at, const std::function<void()>& afterRelease) {
  Link* link = cut.GetComponent<Link>();
  if (!link) return false;
  if (bus && cut.GetComponent<DistanceJoint>()) {
    RemoveHinge removeHinge;
    removeHinge.joint = Ref<Link>(link);
    bus->Fire(removeHinge);
  }
  if (afterRelease) afterRelease();
  // The rope is found through the parents here, not through the link's Rope reference.
  if (Rope* rope = cut.GetComponentInParent<Rope>()) rope->DisableMaterial();
  if (bus) {
    TriggerCutParticle particle;
    particle.Pos = {at.x, at.y, 0};
    bus->Fire(particle);
  }
  cut.GetEngine().Destroy(&cut);
  return true;
}

}  // namespace rf
