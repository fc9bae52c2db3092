/*
 * Checks that ClassRegistry finds classes by their registered names, accepts a repeated Add of one
 * class, and refuses a different class under a name already taken.
 */
#include "base/class_registry.h"

#include <gtest/gtest.h>

#include "base/object.h"

namespace rf::test {

namespace first {
class Twin : public Object {
  RF_CLASS(Twin, Object)
};
RF_DEFINE_PLAIN_CLASS(Twin, "Twin")
}  // namespace first

namespace second {
// Shares its registered name with first::Twin but is a distinct C++ type, which is what makes the
// two collide.
class Twin : public Object {
  RF_CLASS(Twin, Object)
};
RF_DEFINE_PLAIN_CLASS(Twin, "Twin")
class Other : public Object {
  RF_CLASS(Other, Object)
};
RF_DEFINE_PLAIN_CLASS(Other, "Other")
}  // namespace second

TEST(ClassRegistryTest, FindsEachClassByItsNameAndTakesTheSameClassTwice) {
  ClassRegistry registry;
  registry.Add<first::Twin>();
  registry.Add<second::Other>();
  // The same class again is no conflict, so this must not throw.
  registry.Add<first::Twin>();
  EXPECT_EQ(registry.Find("Twin"), &first::Twin::StaticClass());
  EXPECT_EQ(registry.Find("Other"), &second::Other::StaticClass());
  EXPECT_EQ(registry.Find("Nobody"), nullptr);
}

TEST(ClassRegistryTest, RefusesASecondClassUnderATakenNameAndKeepsTheFirst) {
  ClassRegistry registry;
  registry.Add<first::Twin>();
  try {
    registry.Add<second::Twin>();
    FAIL() << "a second class named Twin was taken";
  } catch (const DuplicateClassError& e) {
    EXPECT_STREQ(e.what(),
                 "Two classes are named \"Twin\": rf::test::first::Twin is registered under that name, so "
                 "rf::test::second::Twin cannot be. Rename one of them in its RF_DEFINE_CLASS line.");
  }
  // The refused Add must leave the earlier entry as it was.
  EXPECT_EQ(registry.Find("Twin"), &first::Twin::StaticClass());
}

}  // namespace rf::test
