#pragma once
// Three 32-bit floats: a world position or direction, as the save store keeps it.

namespace rf {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace rf
