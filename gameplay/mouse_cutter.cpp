#include "gameplay/mouse_cutter.h"

#include <algorithm>
#include <cmath>

#include "base/internal_check.h"
#include "core/signals/signal_bus.h"
#include "flow/signals/rope_cut.h"
#include "gameplay/cut_signals.h"
#include "gameplay/link_cut.h"
#include "gameplay/tappable.h"
#include "kernel/audio/audio.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/render/trail_renderer.h"
#include "kernel/ui/event_system.h"

namespace rf {

RF_DEFINE_CLASS(MouseCutter, "MouseCutter") {
  d.Field("_particle", &MouseCutter::_particle);
  d.Field("_trailRenderer", &MouseCutter::_trailRenderer);
  d.Field("_cutRadius", &MouseCutter::_cutRadius);
  d.Field("_cutSound", &MouseCutter::_cutSound);
}

void MouseCutter::OnFrame() {
  Camera* camera = GetEngine().MainCamera();
  if (!camera) return;
  const Input& input = GetInput();
  TrailRenderer* trail = _trailRenderer.Get();

  if (input.PointerPressed()) BeginPress(PointerInWorld(*camera));
  if (_tapTarget && !StillTapping()) _tapTarget = Ref<Tappable>();  // it became a swipe
  RF_ASSERT(!(_tapTarget && _onInterface));                         // a press on the interface has no prop
  if (_tapTarget) {
    // Until the release it may still become a swipe, which then starts at the press.
    if (input.PointerReleased()) Tap();
  } else if (!_onInterface) {
    if (input.PointerHeld()) {
      FollowHeldPointer(PointerInWorld(*camera), trail);
    } else if (input.PointerReleased()) {
      FinishSwipe(PointerInWorld(*camera), input.PointerPressed());
    }
  }
  if (input.PointerReleased() && trail) SetTrailEmitting(*trail, false);
}

Vector3 MouseCutter::PointerInWorld(const Camera& camera) const {
  const Vector2 p = GetInput().PointerPosition();
  return camera.ScreenToWorld({p.x, p.y, 0});
}

void MouseCutter::BeginPress(Vector3 world) {
  a = 0;
  _lastPos = world;
  _pressPixels = GetInput().PointerPosition();
  _onInterface = EventSystem::AnyAt(GetEngine(), _pressPixels);
  _tapTarget = Ref<Tappable>(_onInterface ? nullptr : TappableAt(_lastPos));
}

void MouseCutter::Tap() {
  Tappable* target = _tapTarget.Get();
  _tapTarget = Ref<Tappable>();
  target->OnTap();
}

void MouseCutter::FollowHeldPointer(Vector3 world, TrailRenderer* trail) {
  ++a;
  if (trail) {
    if (a >= kTrailFromHeldFrame && !trail->Emitting()) SetTrailEmitting(*trail, true);
    trail->GetTransform().SetPosition({world.x, world.y, -1});
  }
  Sweep(_lastPos, world, false);
  _lastPos = {world.x, world.y, 0};
}

void MouseCutter::FinishSwipe(Vector3 world, bool pressedThisFrame) {
  // One poll can bring a press and its release: that is a tap on the press point.
  Sweep(pressedThisFrame ? world : _lastPos, world, true);
  _lastPos = {world.x, world.y, 0};
}

Tappable* MouseCutter::TappableAt(Vector3 world) const {
  const auto& all = GetEngine().ActiveOf(Tappable::StaticClass());
  // The last in scene order is drawn on top.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    auto* prop = static_cast<Tappable*>(*it);
    if (prop->Enabled() && prop->HitTest({world.x, world.y})) return prop;
  }
  return nullptr;
}

bool MouseCutter::StillTapping() const {
  const Vector2 p = GetInput().PointerPosition();
  const float dx = p.x - _pressPixels.x;
  const float dy = p.y - _pressPixels.y;
  return dx * dx + dy * dy <= Tappable::kTapSlop * Tappable::kTapSlop;
}

void MouseCutter::SetTrailEmitting(TrailRenderer& trail, bool on) {
  // The trail and the ones that ride with it (a glow around the blade).
  _trails.clear();
  trail.GetObject().AppendAllInChildren(SceneObject::Is<TrailRenderer>, false, _trails);
  for (Component* t : _trails) static_cast<TrailRenderer*>(t)->SetEmitting(on);
}

void MouseCutter::Sweep(Vector3 from, Vector3 to, bool withEnd) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  int samples = kSamplesPerFrame;
  // Capped so that a tiny radius in level data cannot stall a frame.
  if (_cutRadius > 0) samples = std::clamp(static_cast<int>(std::ceil(length / _cutRadius)), samples, kMaxSamples);
  for (int i = 0; i < samples + (withEnd ? 1 : 0); ++i) {
    const float t = std::clamp(static_cast<float>(i) / static_cast<float>(samples), 0.0f, 1.0f);
    CheckForColls({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), 0});
  }
}

void MouseCutter::CheckForColls(Vector3 mousePos) {
  // A cast without a direction covers its start circle only, whatever its length.
  const uint32_t layers = ~(1u << kUncutLayer);
  auto hit = GetEngine().Physics().CircleCast({mousePos.x, mousePos.y}, _cutRadius, {0, 0}, 0, layers);
  if (!hit || !hit->collider) return;
  SignalBus* bus = _signalBus.Get();
  LinkCut::Apply(hit->collider->GetObject(), bus, mousePos, [this, bus, mousePos] {
    GetEngine().GetAudio().PlayAt(_cutSound, mousePos);
    if (!_removedTutor) {
      _removedTutor = true;
      if (bus) bus->Fire(RemoveTutorial{});
    }
    if (bus) bus->Fire(RopeCut{});  // the player's own cut, felt where haptics are on
  });
}

}  // namespace rf
