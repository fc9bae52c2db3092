#include "app/game_classes.h"

#include <string>

#include <gtest/gtest.h>

namespace rf::test {
namespace {

// Each folder's classes reach the game's registry from their definitions alone, and no
// two of them share a name (a shared name throws).
TEST(GameClassesTest, RegistersTheClassesOfEveryFolderOnce) {
  ClassRegistry registry;
  ASSERT_NO_THROW(RegisterAppClasses(registry));
  ASSERT_NO_THROW(RegisterAppClasses(registry)) << "registering the same classes again is harmless";
  for (const std::string name : {"Transform", "DistanceJoint", "MonoDI", "Rope", "MoneySystem", "AnalyticsHandler",
                                 "TimeScaler", "PoolController", "DemoGoal"}) {
    const ClassInfo* info = registry.Find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, name);
  }
  // The 3-D bodies stay out of the game: no level of it can place one.
  for (const char* name : {"Body3D", "BoxCollider3D", "SphereCollider3D", "CapsuleCollider3D"})
    EXPECT_EQ(registry.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace rf::test
