/*
 * Fills the registry it is given with gameplay classes, one Add for each, and keeps no state of
 * its own. Add takes the class as a template argument, so the header that defines it must be
 * reachable from here.
 */
#include "gameplay/gameplay_classes.h"

#include "gameplay/beer_can.h"
#include "gameplay/cut_particle.h"
#include "gameplay/death_object.h"
#include "gameplay/death_zone.h"
#include "gameplay/default_rope.h"
#include "gameplay/fan_air.h"
#include "gameplay/hand.h"
#include "gameplay/jump_platform.h"
#include "gameplay/link.h"
#include "gameplay/lost_weight_watch.h"
#include "gameplay/mouse_cutter.h"
#include "gameplay/prop_pulse.h"
#include "gameplay/rope_movement.h"
#include "gameplay/rope_on_trigger.h"
#include "gameplay/rotate_object.h"
#include "gameplay/rotation_rope.h"
#include "gameplay/tutorial.h"
#include "gameplay/tutorial_swipe.h"
#include "gameplay/turn_arrows.h"
#include "gameplay/ventilator.h"
#include "gameplay/weight.h"
#include "gameplay/weight_face.h"

namespace rf {

// Rope is the one class in this list whose own header is not included by name; it arrives through
// another header, so removing an include that looks spare can break the Rope line.
void RegisterGameplayClasses(ClassRegistry& registry) {
  registry.Add<Rope>();
  registry.Add<DefaultRope>();
  registry.Add<RopeOnTrigger>();
  registry.Add<Link>();
  registry.Add<Weight>();
  registry.Add<LostWeightWatch>();
  registry.Add<WeightFace>();
  registry.Add<BeerCan>();
  registry.Add<DeathZone>();
  registry.Add<DeathObject>();
  registry.Add<Hand>();
  registry.Add<MouseCutter>();
  registry.Add<CutParticle>();
  registry.Add<Tutorial>();
  registry.Add<TutorialSwipe>();
  registry.Add<JumpPlatform>();
  registry.Add<Ventilator>();
  registry.Add<RotateObject>();
  registry.Add<RotationRope>();
  registry.Add<RopeMovement>();
  registry.Add<FanAir>();
  registry.Add<PropPulse>();
  registry.Add<TurnArrows>();
}

}  // namespace rf
