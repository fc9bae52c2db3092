/*
 * Tests RF_ASSERT in both kinds of build: with ROPEFALL_ASSERTS a broken condition ends the
 * process, and without it the condition is not even evaluated.
 */
#include "base/internal_check.h"

#include <gtest/gtest.h>

namespace rf {
namespace {

// Counts how often a condition was evaluated.
bool Counted(int& evaluations, bool value) {
  ++evaluations;
  return value;
}

#if defined(ROPEFALL_ASSERTS)

TEST(InternalCheck, ABrokenInvariantStopsWithFileLineAndCondition) {
  // This style runs the test binary afresh for the death check instead of continuing in a bare
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int pending = 2;
  EXPECT_DEATH(RF_ASSERT(pending == 0), R"(internal_check_test\.cpp:[0-9]+: internal check failed: pending == 0)");
}

TEST(InternalCheck, AHeldInvariantIsEvaluatedOnceAndGoesOn) {
  int evaluations = 0;
  RF_ASSERT(Counted(evaluations, true));
  EXPECT_EQ(evaluations, 1);
}

#else

TEST(InternalCheck, AnOptimisedBuildNeitherEvaluatesNorStops) {
  int evaluations = 0;
  RF_ASSERT(Counted(evaluations, false));
  EXPECT_EQ(evaluations, 0);
}

#endif

}  // namespace
}  // namespace rf
