/*
 * Follows one callable through InlineFunction: stored, called, moved on and let go. Ownership is
 * watched from outside, through the use count of a shared_ptr that the callable captures, so a
 * capture kept too long shows as a count above one.
 */
#include "base/inline_function.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace rf {
namespace {

using Small = InlineFunction<int(int), 48>;

TEST(InlineFunctionTest, CallsWhatItHoldsAndMovesItWhole) {
  std::string suffix = "abc";
  // With a base of 10 and a suffix of three characters, f(2) is 10 + 2 + 3 = 15 and h(0) is 13.
  // The string capture makes this more than a copy of plain bytes.
  Small f = [suffix, base = 10](int x) { return base + x + static_cast<int>(suffix.size()); };
  ASSERT_TRUE(f);
  EXPECT_EQ(f(2), 15);
  Small g = std::move(f);
  EXPECT_FALSE(f) << "a moved-from function still claims a callable";
  EXPECT_EQ(g(2), 15);
  Small h;
  h = std::move(g);
  EXPECT_EQ(h(0), 13);
  int counter = 0;
  InlineFunction<void(), 16> bump = [&counter]() mutable { ++counter; };
  bump();
  bump();
  EXPECT_EQ(counter, 2) << "state of a mutable callable is not kept between calls";
}

TEST(InlineFunctionTest, LetsGoOfItsCapturesOnceWhenResetReplacedOrDestroyed) {
  struct Case {
    const char* how;
    void (*end)(Small&);
  };
  const Case cases[] = {
      {"reset", [](Small& f) { f.Reset(); }},
      {"replaced", [](Small& f) { f = [](int x) { return x; }; }},
      {"moved from", [](Small& f) { Small taken = std::move(f); }},
      {"assigned empty", [](Small& f) { f = Small(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto held = std::make_shared<int>(1);
    Small f = [held](int x) { return x + *held; };
    // One count is held itself, the other the copy inside f.
    EXPECT_EQ(held.use_count(), 2);
    c.end(f);
    EXPECT_EQ(held.use_count(), 1) << "the capture was kept, or released twice";
  }
  auto held = std::make_shared<int>(1);
  {
    Small f = [held](int x) { return x; };
  }
  EXPECT_EQ(held.use_count(), 1);
}

TEST(InlineFunctionTest, ANullFunctionPointerIsEmpty) {
  int (*none)(int) = nullptr;
  Small f = none;
  EXPECT_FALSE(f);
  // The unary plus turns the lambda into a plain function pointer, so g differs from f only in not
  // being null.
  Small g = +[](int x) { return x * 2; };
  ASSERT_TRUE(g);
  EXPECT_EQ(g(4), 8);
}

}  // namespace
}  // namespace rf
