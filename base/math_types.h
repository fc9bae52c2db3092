#pragma once
// Vectors, rotations and colours shared by the whole engine.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rf {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Color&) const = default;
  // From "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
  static Color FromHex(const std::string& hex);
};

// Rotation about the z axis by a number of degrees, the only turn a 2D body makes.
Quaternion RotationZ(float degrees);
// The z angle of a rotation, in degrees in (-180, 180].
float AngleZ(const Quaternion& rotation);

}  // namespace rf
