#include "util/look_at_my_target.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "kernel/transform.h"

namespace rf::LookAtMyTarget {

void LookAtThis(Transform& lookingTransform, Vector3 target, float rotationDeltaTime) {
  const Vector3 forward = target - lookingTransform.Position();
  const float length = glm::length(forward);
  if (!(length > 0) || !std::isfinite(length)) return;
  const Vector3 direction = forward / length;
  const Vector3 worldUp(0, 1, 0);
  // Looking straight up or down, the world up fixes no roll; the world's z axis does.
  const Vector3 up = std::fabs(glm::dot(direction, worldUp)) > 0.9999f ? Vector3(0, 0, -direction.y) : worldUp;
  // glm's look rotation points -z at its direction; ours points +z, the engine's forward.
  const Quaternion look = glm::quatLookAtLH(direction, up);
  const float t = std::clamp(rotationDeltaTime, 0.0f, 1.0f);
  lookingTransform.SetRotation(glm::normalize(glm::slerp(lookingTransform.Rotation(), look, t)));
}

}  // namespace rf::LookAtMyTarget
