#include "gameplay/fan_air.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "gameplay/ventilator.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(FanAir, "FanAir") {
  d.Field("_air", &FanAir::_air);
  d.Field("_speed", &FanAir::_speed);
}

void FanAir::OnFirstFrame() {
  Transform& own = GetTransform();
  if (Ventilator* fan = GetComponent<Ventilator>()) {
    // The push is in world axes; the streaks live in the fan's turned space.
    const Vector3 world(fan->Direction(), 0);
    const Vector3 local = glm::inverse(own.Rotation()) * world;
    if (glm::length(Vector2(local)) > 1e-6f) _flow = glm::normalize(Vector2(local));
  }
  if (BoxCollider* zone = GetComponent<BoxCollider>()) {
    _length = std::abs(_flow.x) * zone->Size().x + std::abs(_flow.y) * zone->Size().y;
  }
  Transform* air = _air.Get();
  if (!air) return;
  const Vector2 side(-_flow.y, _flow.x);
  for (Transform* child : air->Children()) {
    Streak s;
    s.transform = Ref<Transform>(child);
    const Vector2 at(child->LocalPosition());
    s.along = glm::dot(at, _flow);
    s.across = glm::dot(at, side);
    for (SpriteRenderer* sprite : child->GetObject().GetComponentsInChildren<SpriteRenderer>())
      s.sprites.emplace_back(sprite);
    if (!s.sprites.empty()) s.alpha = s.sprites.front()->GetColor().a;
    _streaks.push_back(s);
  }
  for (Streak& s : _streaks) Place(s);
}

void FanAir::OnFrame() {
  // In world units: the zone's depth is in the fan's scaled space.
  const Vector3 scale = glm::abs(GetTransform().LossyScale());
  const float stretch = std::max(1e-3f, glm::length(Vector2(_flow.x * scale.x, _flow.y * scale.y)));
  const float step = _speed * GetTime().UnscaledDelta() / stretch;
  const float travel = Travel();
  for (Streak& s : _streaks) {
    s.along += step;
    if (s.along > travel / 2) s.along -= travel;
    Place(s);
  }
}

float FanAir::Travel() const {
  // A streak and its head stay inside the zone from end to end.
  return std::max(0.1f, _length - 2 * kStreakReach);
}

void FanAir::Place(Streak& s) {
  Transform* t = s.transform.Get();
  if (!t) return;
  const Vector2 side(-_flow.y, _flow.x);
  const Vector2 at = _flow * s.along + side * s.across;
  t->SetLocalPosition({at.x, at.y, t->LocalPosition().z});
  // A streak's long side (its local y) lies along the stream.
  t->SetLocalAngle(std::atan2(_flow.y, _flow.x) * 57.2957795f - 90);
  // Faint where it enters and leaves the zone, full in the middle; its head with it.
  const float u = std::clamp(s.along / Travel() + 0.5f, 0.0f, 1.0f);
  const float fade = std::sin(3.14159265f * u);
  for (const Ref<SpriteRenderer>& ref : s.sprites) {
    SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    Color c = sprite->GetColor();
    c.a = s.alpha * fade;
    sprite->SetColor(c);
  }
}

}  // namespace rf
