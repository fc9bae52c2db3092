/*
 * Exercises helpers that act and then hand a value back, so a call can sit inside an expression.
 * Log returns its text, If and Else the condition, and IfMagnitude the vector or, without a
 * callback, whether it is within the distance.
 */
#include "util/log_extensions.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace rf::test {
namespace {

namespace L = LogExtensions;

TEST(LogExtensionsTest, LogWritesInformationAndHandsTheTextOn) {
  LogCapture capture;
  EXPECT_EQ(L::Log("ropes ready"), "ropes ready");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "ropes ready"));
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);
}

TEST(LogExtensionsTest, IfAndElseRunOnTheirSideAndReturnTheCondition) {
  struct Case {
    bool b;
    int ifRuns, elseRuns;
  };
  for (const Case& c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    int ifRuns = 0, elseRuns = 0;
    EXPECT_EQ(L::If(c.b, [&] { ++ifRuns; }), c.b);
    // Else returns the condition itself, not its negation: for true the callback is skipped and
    // true comes back.
    EXPECT_EQ(L::Else(c.b, [&] { ++elseRuns; }), c.b);
    EXPECT_EQ(ifRuns, c.ifRuns);
    EXPECT_EQ(elseRuns, c.elseRuns);
    EXPECT_EQ(L::If(c.b, nullptr), c.b);  // no call: only the condition
    EXPECT_EQ(L::Else(c.b, nullptr), c.b);
  }
}

TEST(LogExtensionsTest, IfMagnitudeIncludesTheDistanceItself) {
  int runs = 0;
  const glm::vec3 v(3, 4, 0);
  // (3, 4, 0) has length exactly 5, so the limit 5 runs the callback and 4.99 does not.
  EXPECT_EQ(L::IfMagnitude(v, 5.0f, [&] { ++runs; }), v);
  EXPECT_EQ(runs, 1);
  L::IfMagnitude(v, 4.99f, [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(L::IfMagnitude(v, 5.0f));
  EXPECT_FALSE(L::IfMagnitude(glm::vec2(1, 1), 1.0f));
  EXPECT_EQ(L::IfMagnitude(v, 10.0f, nullptr), v);
}

}  // namespace
}  // namespace rf::test
