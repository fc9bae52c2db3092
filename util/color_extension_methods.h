#pragma once
// Helpers on colours.
#include <algorithm>
#include <random>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "util/color.h"

namespace rf::ColorExtensionMethods {

// A point drawn uniformly on the unit sphere (a normal sample in each axis, scaled
// to length 1).
template <std::uniform_random_bit_generator Rng>
glm::vec3 RandomOnUnitSphere(Rng& rng) {
  std::normal_distribution<float> normal(0.0f, 1.0f);
  for (;;) {
    const glm::vec3 v(normal(rng), normal(rng), normal(rng));
    const float length = glm::length(v);
    if (length > 1e-6f) return v / length;
  }
}

// A new colour whatever `color` is: a random point on the unit sphere times 3,
// each of red, green and blue taken as minClamp when below it, else at most 1;
// alpha 1.
template <std::uniform_random_bit_generator Rng>
Color MakeRandomColor(const Color& color, float minClamp, Rng& rng) {
  (void)color;
  const glm::vec3 p = RandomOnUnitSphere(rng) * 3.0f;
  const auto channel = [minClamp](float v) { return v < minClamp ? minClamp : std::min(v, 1.0f); };
  return Color{channel(p.x), channel(p.y), channel(p.z), 1.0f};
}

}  // namespace rf::ColorExtensionMethods
