/*
 * Runs a beam on a repeating off, warning, on cycle. Physics steps advance the clock and, in the
 * on phase, burn: a circle cast along the beam finds rope links to cut, and a distance test finds
 * bubbles to pop. Frames only draw, restyling the lines when the phase changes. The phase is
 * worked out from the elapsed time on every request, so cutting and drawing follow the same clock.
 */
#include "gameplay/laser_gate.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "gameplay/bubble.h"
#include "gameplay/collider_distance.h"
#include "gameplay/layers.h"
#include "gameplay/link_cut.h"
#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/physics_world.h"
#include "kernel/render/line_renderer.h"

namespace rf {

RF_DEFINE_CLASS(LaserGate, "LaserGate") {
  d.Field("_length", &LaserGate::_length).Within(0.1, 40);
  d.Field("_onSeconds", &LaserGate::_onSeconds).Within(0, 600);
  d.Field("_offSeconds", &LaserGate::_offSeconds).Within(0, 600);
  d.Field("_warnSeconds", &LaserGate::_warnSeconds).Within(0, 600);
  d.Field("_phase", &LaserGate::_phase);
  d.Field("_beamRadius", &LaserGate::_beamRadius).Within(0.001, 1);
  d.Field("_postA", &LaserGate::_postA);
  d.Field("_postB", &LaserGate::_postB);
  d.Field("_beam", &LaserGate::_beam);
  d.Field("_glow", &LaserGate::_glow);
  d.Field("_onSound", &LaserGate::_onSound);
  d.Field("_zapSound", &LaserGate::_zapSound);
}

namespace {

// The distance from p to the segment from a to b.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // The clamp keeps the nearest point on the segment, and a zero-length segment uses its start.
  // For a = (0, 0), b = (4, 0) and p = (5, 1), t is 1.25 clamped to 1, and the distance is about
  // 1.41.
  const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

LaserGate::Phase LaserGate::PhaseAt(double seconds) const {
  // Tested first, so a gate with both times at zero stays on. The two early returns also keep the
  // cycle length above zero for fmod.
  if (_offSeconds <= 0) return Phase::On;
  if (_onSeconds <= 0) return Phase::Off;
  const double cycle = static_cast<double>(_onSeconds) + _offSeconds;
  // fmod keeps the sign of its input, so the cycle is added and wrapped again to bring a negative
  // _phase into range. With 1.5 seconds off, 1.5 on and a phase of -1, time 0 gives -1 + 3 = 2,
  // which is on.
  const double t = std::fmod(std::fmod(seconds + _phase, cycle) + cycle, cycle);
  if (t >= _offSeconds) return Phase::On;
  // With 1.5 seconds off and 0.5 of warning, t from 1.0 up to 1.5 warns. A warning as long as the
  // off time or longer fills all of it.
  return t >= _offSeconds - _warnSeconds ? Phase::Warning : Phase::Off;
}

Vector2 LaserGate::End(int which) const {
  const float x = (which == 0 ? -0.5f : 0.5f) * _length;
  const Vector3 p = GetTransform().TransformPoint({x, 0, 0});
  return {p.x, p.y};
}

void LaserGate::OnCreate() {
  InjectedMono::OnCreate();
  const float half = _length * 0.5f;
  if (Transform* a = _postA.Get()) a->SetLocalPosition({-half, 0, a->LocalPosition().z});
  if (Transform* b = _postB.Get()) b->SetLocalPosition({half, 0, b->LocalPosition().z});
  for (const Ref<LineRenderer>& ref : {_beam, _glow}) {
    if (LineRenderer* line = ref.Get()) {
      // Local positions keep the beam between the posts when the gate is moved or turned.
      line->SetUseWorldSpace(false);
      line->SetPositions({{-half, 0, 0}, {half, 0, 0}});
    }
  }
  Show(Current());
}

void LaserGate::OnPhysicsStep() {
  _elapsed += Time::kPhysicsStep;
  // A reference that has gone empty belongs to a link already destroyed, so it no longer needs
  // guarding against a second cut.
  std::erase_if(_cut, [](const Ref<SceneObject>& cut) { return !cut; });
  if (Current() == Phase::On) Burn();
}

void LaserGate::Burn() {
  const Vector2 from = End(0);
  const Vector2 to = End(1);
  CutLinks(from, to);
  PopBubbles(from, to);
}

void LaserGate::CutLinks(Vector2 from, Vector2 to) {
  const Vector2 along = to - from;
  const uint32_t layers = 1u << Layers::RopeLinks;
  GetEngine().Physics().CircleCastAll(from, _beamRadius, along, glm::length(along), _hits, layers);
  for (const CastHit& hit : _hits) {
    SceneObject& cut = hit.collider->GetObject();
    // A link cut in an earlier step of this frame is still in the world until it ends.
    if (std::any_of(_cut.begin(), _cut.end(), [&](const Ref<SceneObject>& c) { return c.Get() == &cut; })) continue;
    const Vector3 at = cut.GetTransform().Position();
    // An object on the layer without a Link returns false, and is then neither remembered nor
    // given a sound.
    if (LinkCut::Apply(cut, _signalBus.Get(), at)) {
      _cut.emplace_back(&cut);
      GetEngine().GetAudio().PlayAt(_zapSound, at);
    }
  }
}

void LaserGate::PopBubbles(Vector2 from, Vector2 to) {
  // A copy: a popped bubble changes the engine's list.
  const auto& active = GetEngine().ActiveOf(Bubble::StaticClass());
  _bubbles.assign(active.begin(), active.end());
  for (Component* c : _bubbles) {
    auto* bubble = static_cast<Bubble*>(c);
    const Vector3 centre = bubble->GetTransform().Position();
    const CircleCollider* circle = bubble->GetComponent<CircleCollider>();
    // A bubble without a circle collider is treated as having a radius of 0.5.
    const float radius = circle ? WorldRadius(*circle) : 0.5f;
    if (DistanceToSegment({centre.x, centre.y}, from, to) <= radius + _beamRadius) bubble->OnTap();
  }
}

void LaserGate::OnFrame() {
  const Phase phase = Current();
  if (phase != _shown) Show(phase);
  if (phase == Phase::Warning) {
    // A flicker the player can read: dim flashes of the beam to come; a steady dim beam
    // for a player who asked for less motion.
    const bool lit = GetEngine().Access().ReducedMotion() || std::fmod(_elapsed, 2 * kFlickerPeriod) < kFlickerPeriod;
    if (LineRenderer* beam = _beam.Get()) beam->SetEnabled(lit);
  }
}

void LaserGate::Show(Phase phase) {
  // The first call comes from OnCreate, so a gate that starts in the on phase makes no switching
  // sound.
  if (phase == Phase::On && _shown != Phase::On && !_firstShow)
    GetEngine().GetAudio().PlayAt(_onSound, GetTransform().Position());
  _firstShow = false;
  _shown = phase;
  const bool on = phase == Phase::On;
  if (LineRenderer* beam = _beam.Get()) {
    beam->SetEnabled(phase != Phase::Off);
    Color c = beam->StartColor();
    c.a = on ? 1.0f : 0.35f;
    beam->SetColors(c, c);
  }
  if (LineRenderer* glow = _glow.Get()) glow->SetEnabled(on);
}

}  // namespace rf
