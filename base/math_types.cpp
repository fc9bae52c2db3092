/*
 * Parses hex colours into components from 0 to 1 and converts between degrees and rotations about
 * the z axis.
 */
#include "base/math_types.h"

#include <cmath>
#include <stdexcept>

namespace rf {

Color Color::FromHex(const std::string& hex) {
  auto bad = [&] {
    return std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + hex + "\"");
  };
  if (hex.size() != 7 && hex.size() != 9) throw bad();
  if (hex[0] != '#') throw bad();
  float parts[4] = {1, 1, 1, 1};
  // Seven characters give i = 0 to 2 and leave alpha at 1; nine also reach i = 3.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    int value = 0;
    for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
      char c = hex[k];
      int digit = (c >= '0' && c <= '9')   ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) throw bad();
      // For the pair 80: 8, then 8 * 16 + 0 = 128, stored as about 0.502.
      value = value * 16 + digit;
    }
    parts[i] = static_cast<float>(value) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

Quaternion RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 0, 1)); }

float AngleZ(const Quaternion& rotation) {
  // The angle that the x axis turns to, which is all a 2D rotation needs.
  Vector3 x = rotation * Vector3(1, 0, 0);
  // A turn of 270 degrees comes back as -90.
  return glm::degrees(std::atan2(x.y, x.x));
}

}  // namespace rf
