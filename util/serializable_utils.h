#pragma once
// Plain value records that mirror a vector and a quaternion, convert to and from
// glm's types implicitly, and print themselves in brackets.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "util/number_culture.h"

namespace rf {

struct SerializableVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  SerializableVector3() = default;
  SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
  SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit
  operator glm::vec3() const { return {x, y, z}; }                     // NOLINT: implicit

  // "[x, y, z]", each float in the device's general number format.
  std::string ToString() const;
  std::string ToString(const NumberCulture& culture) const;

  bool operator==(const SerializableVector3&) const = default;
};

struct SerializableQuaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  SerializableQuaternion() = default;
  SerializableQuaternion(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
  SerializableQuaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}  // NOLINT
  // glm's constructor takes w first.
  operator glm::quat() const { return glm::quat(w, x, y, z); }  // NOLINT: implicit

  // "[x, y, z, w]", each float in the device's general number format.
  std::string ToString() const;
  std::string ToString(const NumberCulture& culture) const;

  bool operator==(const SerializableQuaternion&) const = default;
};

}  // namespace rf
