#include "app/game_classes.h"

#include <gtest/gtest.h>

#include <string>

namespace rf::test {
namespace {

// Each folder's classes reach the game's registry from their definitions alone, and no
// two of them share a name (a shared name throws).
TEST(GameClassesTest, RegistersTheClassesOfEveryFolderOnce) {
  ClassRegistry registry;
  ASSERT_NO_THROW(RegisterAppClasses(registry));
  ASSERT_NO_THROW(RegisterAppClasses(registry)) << "registering the same classes again is harmless";
  for (const std::string name : {"Transform", "Body3D", "MonoDI", "Rope", "MoneySystem", "AnalyticsHandler",
                                 "TimeScaler", "PoolController", "DemoGoal"}) {
    const ClassInfo* info = registry.Find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, name);
  }
}

}  // namespace
}  // namespace rf::test
