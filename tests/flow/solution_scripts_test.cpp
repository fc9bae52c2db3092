// The one lookup of a level's scripts: the hint, verify and the editor all find a level's
// scripts where the others put them.
#include "flow/solution_scripts.h"

#include <gtest/gtest.h>

namespace rf::test {
namespace {

struct Case {
  std::string scene;
  bool stars;
  std::string script;
};

TEST(SolutionScriptsTest, FindsEachScenesScriptsWhereTheyAreKept) {
  const std::vector<Case> cases = {
      {"assets/scenes/level_02.json", false, "assets/solutions/level_02.input"},
      {"assets/scenes/level_02.json", true, "assets/solutions/level_02.stars.input"},
      // The shipped folder however the path reaches it.
      {"./assets/scenes/level_02.json", false, "assets/solutions/level_02.input"},
      {"/src/ropefall/assets/scenes/bubble_1.json", true, "/src/ropefall/assets/solutions/bubble_1.stars.input"},
      // Anywhere else: beside the scene.
      {"/home/me/levels/my_level.json", false, "/home/me/levels/my_level.input"},
      {"/home/me/levels/my_level.json", true, "/home/me/levels/my_level.stars.input"},
      {"/home/me/scenes/my_level.json", false, "/home/me/scenes/my_level.input"},
      {"my_level.json", false, "my_level.input"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SolutionScripts::PathFor(c.scene, c.stars), c.script) << c.scene << (c.stars ? " stars" : "");
  }
}

TEST(SolutionScriptsTest, TellsAStarsScriptByItsName) {
  EXPECT_TRUE(SolutionScripts::IsStarsScript("assets/solutions/level_02.stars.input"));
  EXPECT_TRUE(SolutionScripts::IsStarsScript("x.stars.input"));
  EXPECT_FALSE(SolutionScripts::IsStarsScript("assets/solutions/level_02.input"));
  EXPECT_FALSE(SolutionScripts::IsStarsScript(".stars.input"));
  EXPECT_FALSE(SolutionScripts::IsStarsScript("my.stars.input/level.input"));
}

}  // namespace
}  // namespace rf::test
