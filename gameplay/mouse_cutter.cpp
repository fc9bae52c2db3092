#include "gameplay/mouse_cutter.h"

#include <algorithm>
#include <cmath>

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
  auto pointerInWorld = [&] {
    Vector2 p = input.PointerPosition();
    return camera->ScreenToWorld({p.x, p.y, 0});
  };
  TrailRenderer* trail = _trailRenderer.Get();

  if (input.PointerPressed()) {
    a = 0;
    _lastPos = pointerInWorld();
    // A press on a button or an open panel belongs to it, not to the rope behind.
    _onInterface = !EventSystem::RaycastAll(GetEngine(), input.PointerPosition()).empty();
    _tapTarget = Ref<Tappable>(_onInterface ? nullptr : TappableAt(_lastPos));
    _pressPixels = input.PointerPosition();
  }
  if (_tapTarget && !StillTapping()) _tapTarget = Ref<Tappable>();  // it became a swipe
  if (input.PointerReleased() && !_onInterface && _tapTarget) {
    Tappable* target = _tapTarget.Get();
    _tapTarget = Ref<Tappable>();
    target->OnTap();
  } else if (_tapTarget) {
    // Waiting to see whether the press is a tap; the swipe, if it comes, starts at the press.
  } else if (input.PointerHeld() && !_onInterface) {
    ++a;
    if (a >= kTrailFromHeldFrame && trail && !trail->Emitting()) SetTrailEmitting(*trail, true);
    const Vector3 current = pointerInWorld();
    if (trail) trail->GetTransform().SetPosition({current.x, current.y, -1});
    Sweep(_lastPos, current, false);
    _lastPos = {current.x, current.y, 0};
  } else if (input.PointerReleased() && !_onInterface) {
    // The last stretch of the swipe, release point included; after a press in this same
    // frame (one poll can bring both) that is a tap on the press point.
    const Vector3 current = pointerInWorld();
    Sweep(input.PointerPressed() ? current : _lastPos, current, true);
    _lastPos = {current.x, current.y, 0};
  }
  if (input.PointerReleased() && trail) SetTrailEmitting(*trail, false);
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
  for (TrailRenderer* t : trail.GetObject().GetComponentsInChildren<TrailRenderer>()) t->SetEmitting(on);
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
