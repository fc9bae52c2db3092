#pragma once
// A colour of four floats, each channel 0 to 1.

namespace rf {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;
};

}  // namespace rf
