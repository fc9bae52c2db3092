/*
 * Runs the float helpers and the two angle helpers of MathUtils over tables of inputs and expected
 * results. Rounding to an integer has its own table; the one-argument functions share a fixture
 * that calls through a function pointer, with one table for each function. Clamping and the tests
 * against zero follow as plain tests. The last test changes the processor's handling of subnormal
 * numbers and must restore it, since later code on the same thread would inherit the setting.
 */
#include "util/float_extension_methods.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "util/math_utils.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace rf {
namespace {

namespace F = FloatExtensionMethods;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RoundCase {
  float f;
  std::int32_t expected;
};

class RoundToInt : public ::testing::TestWithParam<RoundCase> {};

// A half goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
TEST_P(RoundToInt, RoundsHalvesToEven) { EXPECT_EQ(F::RoundToInt(GetParam().f), GetParam().expected) << GetParam().f; }

// 0.49999997 is the largest float below a half: adding 0.5 to it rounds to 1, so a floor(f + 0.5)
// would answer 1. 8388607.5 is the largest float with a fraction. 2147483648 is one past the
// largest int32, where a plain cast is undefined.
INSTANTIATE_TEST_SUITE_P(Table, RoundToInt,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{-1.5f, -2},
                                           RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-2.5f, -2},
                                           RoundCase{-0.5f, 0}, RoundCase{0.49999997f, 0}, RoundCase{2.6f, 3},
                                           RoundCase{-2.6f, -3}, RoundCase{8388607.5f, 8388608},
                                           RoundCase{2147483520.0f, 2147483520},
                                           // Beyond the range: the nearest end; NaN: 0.
                                           RoundCase{-2147483648.0f, std::numeric_limits<std::int32_t>::min()},
                                           RoundCase{2147483648.0f, std::numeric_limits<std::int32_t>::max()},
                                           RoundCase{-1e10f, std::numeric_limits<std::int32_t>::min()},
                                           RoundCase{kInf, std::numeric_limits<std::int32_t>::max()},
                                           RoundCase{kNaN, 0}));

struct UnaryCase {
  // A plain function pointer lets functions from both namespaces share one fixture.
  float (*function)(float);
  float in;
  float expected;
};

class FloatFunction : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(FloatFunction, GivesTheTableValue) {
  const UnaryCase& c = GetParam();
  const float result = c.function(c.in);
  // NaN is unequal to itself, so an expected NaN cannot go through the comparison below.
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(result)) << c.in;
  } else {
    EXPECT_FLOAT_EQ(result, c.expected) << c.in;
  }
}

// Whole turns come off until the angle is within -180 to 180, and both ends belong to the range.
// The side is kept at the ends: 540 - 360 is 180, but -540 + 360 is -180.
INSTANTIATE_TEST_SUITE_P(Wrap180, FloatFunction,
                         ::testing::Values(UnaryCase{F::Wrap180, 540, 180}, UnaryCase{F::Wrap180, -190, 170},
                                           UnaryCase{F::Wrap180, 190, -170}, UnaryCase{F::Wrap180, 180, 180},
                                           UnaryCase{F::Wrap180, -180, -180}, UnaryCase{F::Wrap180, -540, -180},
                                           UnaryCase{F::Wrap180, 720, 0}, UnaryCase{F::Wrap180, 359, -1},
                                           UnaryCase{F::Wrap180, -270, 90}));

// The range is 0 up to but not including 1: 1 and -3 give 0, and -0.25 goes up by one to 0.75. NaN
// passes through.
INSTANTIATE_TEST_SUITE_P(Wrap1, FloatFunction,
                         ::testing::Values(UnaryCase{F::Wrap1, -0.25f, 0.75f}, UnaryCase{F::Wrap1, 1, 0},
                                           UnaryCase{F::Wrap1, 0.25f, 0.25f}, UnaryCase{F::Wrap1, 2.75f, 0.75f},
                                           UnaryCase{F::Wrap1, -3, 0},
                                           // -1e-9 + 1 rounds to 1; the range stops short of 1.
                                           UnaryCase{F::Wrap1, -1e-9f, 0}, UnaryCase{F::Wrap1, kNaN, kNaN}));

// The fraction is measured up from the next whole number below, not towards zero: -2.5 - (-3) is
// 0.5. A tiny negative input gives 0, as in Wrap1.
INSTANTIATE_TEST_SUITE_P(GetFraction, FloatFunction,
                         ::testing::Values(UnaryCase{F::GetFraction, -0.25f, 0.75f},
                                           UnaryCase{F::GetFraction, 1.75f, 0.75f}, UnaryCase{F::GetFraction, 3, 0},
                                           UnaryCase{F::GetFraction, -3, 0}, UnaryCase{F::GetFraction, -2.5f, 0.5f},
                                           UnaryCase{F::GetFraction, -1e-9f, 0}));

// Just the upper side is wrapped: 190 becomes -170, but -190 and -270 stay as they are, where
// Wrap180 would give 170 and 90.
INSTANTIATE_TEST_SUITE_P(
    WrapAngle, FloatFunction,
    ::testing::Values(UnaryCase{MathUtils::WrapAngle, 190, -170}, UnaryCase{MathUtils::WrapAngle, -190, -190},
                      UnaryCase{MathUtils::WrapAngle, -270, -270}, UnaryCase{MathUtils::WrapAngle, 180, 180},
                      UnaryCase{MathUtils::WrapAngle, 181, -179}, UnaryCase{MathUtils::WrapAngle, 540, 180},
                      UnaryCase{MathUtils::WrapAngle, 360, 0}));

// Negative angles lose their whole turns and then gain 360: -450 leaves -90 and gives 270. So -360
// gives 360 and not 0. Zero and positive angles are untouched, even 400.
INSTANTIATE_TEST_SUITE_P(
    UnwrapAngle, FloatFunction,
    ::testing::Values(UnaryCase{MathUtils::UnwrapAngle, -30, 330}, UnaryCase{MathUtils::UnwrapAngle, -90, 270},
                      UnaryCase{MathUtils::UnwrapAngle, -360, 360}, UnaryCase{MathUtils::UnwrapAngle, -450, 270},
                      UnaryCase{MathUtils::UnwrapAngle, 400, 400}, UnaryCase{MathUtils::UnwrapAngle, 0, 0}));

// With the bounds swapped, 5 is below the lower bound 10 and gives 10; testing the upper bound
// first would give 0.
TEST(Clamp, TestsTheLowerBoundFirst) {
  EXPECT_EQ(F::Clamp(5, 10, 0), 10);
  EXPECT_EQ(F::Clamp(-1, 0, 1), 0);
  EXPECT_EQ(F::Clamp(2, 0, 1), 1);
  EXPECT_EQ(F::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(F::Clamp01(1.5f), 1);
  EXPECT_EQ(F::Clamp01(-0.5f), 0);
  EXPECT_EQ(F::Abs(-2.5f), 2.5f);
}

TEST(ZeroTests, CompareWithTheSubnormalEpsilon) {
  // This processor keeps subnormal numbers unless a test switches it.
  ASSERT_EQ(F::FloatEpsilon(), std::numeric_limits<float>::denorm_min());
  const float eps = F::FloatEpsilon();
  struct Case {
    float value;
    bool equal;
    bool notEqual;
  };
  // The two functions are not opposites. Both comparisons are strict, so a value of exactly plus
  // or minus epsilon is neither equal nor unequal to zero, and NaN fails both too.
  const Case cases[] = {
      {0.0f, true, false},   {-0.0f, true, false}, {eps, false, false}, {-eps, false, false}, {2 * eps, false, true},
      {1e-30f, false, true}, {-1.0f, false, true}, {kInf, false, true}, {kNaN, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(F::IsEqualToZero(c.value), c.equal) << c.value;
    EXPECT_EQ(F::NotEqualToZero(c.value), c.notEqual) << c.value;
  }
}

#if defined(__SSE__)
TEST(ZeroTests, FlushingProcessorsUseTheSmallestNormal) {
  // The control register belongs to the thread, so its old value is kept and put back before the
  // expectations run.
  const unsigned int saved = _mm_getcsr();
  _mm_setcsr(saved | 0x8040);  // flush-to-zero and denormals-are-zero
  const float eps = F::DetectFloatEpsilon();
  _mm_setcsr(saved);
  EXPECT_EQ(eps, std::numeric_limits<float>::min());
  // The detection measures again on each call: with the mode restored, the smallest subnormal is
  // back.
  EXPECT_EQ(F::DetectFloatEpsilon(), std::numeric_limits<float>::denorm_min());
}
#endif

}  // namespace
}  // namespace rf
