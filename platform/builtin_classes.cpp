/*
 * Lists the platform's own component classes in one place and adds them to a class registry.
 */
#include "platform/audio/sound_player.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace rf {

// Fills only the registry it is given and keeps no state, so each registry needs its own call. A
// new built-in component needs its header above and a line here. Behaviour, the base of the two
// sound components, is not added itself.
void RegisterBuiltInClasses(ClassRegistry& registry) {
  registry.Add<Transform>();
  registry.Add<Camera>();
  registry.Add<Body>();
  registry.Add<BoxCollider>();
  registry.Add<CircleCollider>();
  registry.Add<PolygonCollider>();
  registry.Add<DistanceJoint>();
  registry.Add<SpriteRenderer>();
  registry.Add<LineRenderer>();
  registry.Add<TrailRenderer>();
  registry.Add<ParticleEmitter>();
  registry.Add<Canvas>();
  registry.Add<UiRect>();
  registry.Add<Image>();
  registry.Add<TextLabel>();
  registry.Add<Button>();
  registry.Add<EventSystem>();
  registry.Add<Animator>();
  // Both sound components come from the one header, sound_player.h.
  registry.Add<SoundPlayer>();
  registry.Add<MusicPlayer>();
}

}  // namespace rf
