/*
 * Samples the random colour and the random unit vector many times from fixed seeds, then checks
 * the range of the results and how they spread.
 */
#include "util/color_extension_methods.h"

#include <random>

#include <gtest/gtest.h>

namespace rf {
namespace {

TEST(MakeRandomColor, ChannelsStayBetweenMinClampAndOneWithOpaqueAlpha) {
  std::mt19937 rng(11);
  // Its alpha of 0.2 differs from the 1 expected below, so a result that took over this colour's
  // alpha would fail.
  const Color ignored{0.3f, 0.3f, 0.3f, 0.2f};
  // With a minimum of 1 both clamps meet and no middle is left; with -0.5 some channels must reach
  // -0.5 itself.
  for (float minClamp : {0.0f, 0.25f, 1.0f, -0.5f}) {
    bool sawLow = false;
    bool sawHigh = false;
    bool sawBetween = false;
    for (int i = 0; i < 500; ++i) {
      const Color c = ColorExtensionMethods::MakeRandomColor(ignored, minClamp, rng);
      EXPECT_EQ(c.a, 1.0f);
      for (float channel : {c.r, c.g, c.b}) {
        EXPECT_GE(channel, minClamp);
        EXPECT_LE(channel, 1.0f);
        sawLow |= channel == minClamp;
        sawHigh |= channel == 1.0f;
        sawBetween |= channel > minClamp && channel < 1.0f;
      }
    }
    // Both clamps and the unclamped middle occur (coordinates times 3 span -3 to 3).
    EXPECT_TRUE(sawLow) << minClamp;
    EXPECT_TRUE(sawHigh) << minClamp;
    if (minClamp < 1.0f) {
      EXPECT_TRUE(sawBetween) << minClamp;
    }
  }
}

TEST(RandomOnUnitSphere, PointsHaveLengthOneAndCoverBothSides) {
  std::mt19937 rng(5);
  // The mean of 4000 uniform points is typically about 1 / sqrt(4000) = 0.016 long, well inside
  // the 0.05 allowed below.
  glm::vec3 sum(0.0f);
  for (int i = 0; i < 4000; ++i) {
    const glm::vec3 p = ColorExtensionMethods::RandomOnUnitSphere(rng);
    EXPECT_NEAR(glm::length(p), 1.0f, 1e-5f);
    sum += p;
  }
  // The mean of uniform points on the sphere is the centre.
  EXPECT_LT(glm::length(sum / 4000.0f), 0.05f);
}

}  // namespace
}  // namespace rf
