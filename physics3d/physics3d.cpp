/*
 * Tests a ray against the active 3D colliders one after another and sorts the hits by distance.
 * Raycast takes the first hit of RaycastAll, so both share the same filters and cost the same.
 */
#include "physics3d/physics3d.h"

#include <algorithm>
#include <cmath>

#include "kernel/engine.h"
#include "physics3d/collider3d.h"

namespace rf {

std::vector<RaycastHit3D> Physics3D::RaycastAll(Engine& engine, Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit3D> hits;
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every ordering test.
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return hits;
  // With a unit direction, hit distances and maxDistance are both in world units.
  const Ray3D ray{origin, direction / length};
  const bool withTriggers =
      triggers == QueryTriggers::UseGlobal ? engine.Physics().QueriesHitTriggers() : triggers == QueryTriggers::Collide;
  for (Collider3D* collider : engine.FindActive<Collider3D>()) {
    if (!collider->Enabled()) continue;
    if (collider->IsTrigger() && !withTriggers) continue;
    if (!((layerMask >> collider->GetObject().Layer()) & 1u)) continue;
    if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // Stability keeps equal distances in the order FindActive gave, which decides the hit Raycast
  // returns.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit3D> Physics3D::Raycast(Engine& engine, Vector3 origin, Vector3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  auto hits = RaycastAll(engine, origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace rf
