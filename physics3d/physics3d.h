#pragma once
// Ray casts against the 3D colliders of the loaded scenes (active objects, enabled
// colliders), the current scene's and those kept across loads.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/math_types.h"
#include "kernel/layer_table.h"
#include "physics3d/raycast_hit3d.h"

namespace rf {

class Engine;

// Whether a query reports trigger colliders; UseGlobal follows the engine's physics
// setting, the same one its 2D queries follow.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

class Physics3D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider the ray enters within maxDistance, on a layer of layerMask.
  // Equal distances go to the collider met first in scene order. A zero direction
  // meets nothing; any other is normalised.
  static std::optional<RaycastHit3D> Raycast(Engine& engine, Vector3 origin, Vector3 direction,
                                             float maxDistance = kInfinity,
                                             uint32_t layerMask = LayerTable::kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Every collider the ray enters, nearest first.
  static std::vector<RaycastHit3D> RaycastAll(Engine& engine, Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerTable::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
};

}  // namespace rf
