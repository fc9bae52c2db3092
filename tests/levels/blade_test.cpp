// The blade on the first level, played as a player would through input scripts: fast
// flicks, swipes that end on the rope and taps that come with their release in one
// poll all cut the rope.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "base/private_folder.h"

namespace rf::test {
namespace {

constexpr int kFirstLevel = 1;  // build index; its rope hangs at x = 270 from y = 720 to 540

// Runs the first level with this script; true when its rope was cut (the weight then
// falls straight into the cup below).
bool CutsTheRope(const std::string& name, const std::string& script) {
  const PrivateFolder scratch("ropefall-test");
  const std::string path = scratch.File("blade_" + name + ".input");
  { std::ofstream(path) << script; }
  HeadlessOptions options;
  options.sceneIndex = kFirstLevel;
  options.inputPath = path;
  options.frames = 400;
  HeadlessResult result = RunHeadless(options);
  return !result.scenes.empty() && result.scenes.front().outcome == "win";
}

TEST(BladeTest, ATwoFrameFlickOf460PixelsCutsAtEveryOffset) {
  // Between two links of the rope; the flick crosses it at a different point of its
  // stride each time.
  for (int x0 = -170; x0 <= 230; x0 += 50) {
    const std::string script = "60 press " + std::to_string(x0) + " 630\n61 move " + std::to_string(x0 + 230) +
                               " 630\n62 release " + std::to_string(x0 + 460) + " 630\n";
    EXPECT_TRUE(CutsTheRope("flick_" + std::to_string(x0 + 200), script)) << "flick from x = " << x0;
  }
}

TEST(BladeTest, ASwipeThatEndsOnTheRopeCutsIt) {
  EXPECT_TRUE(CutsTheRope("ends_on_rope", "60 press 20 630\n61 move 270 630\n62 release 270 630\n"));
}

TEST(BladeTest, APressAndReleaseInOneFrameOverALinkCutsIt) {
  EXPECT_TRUE(CutsTheRope("tap", "60 press 270 630\n60 release 270 630\n"));
}

TEST(BladeTest, ASwipeBesideTheRopeCutsNothing) {
  EXPECT_FALSE(CutsTheRope("beside", "60 press 320 630\n61 move 400 630\n62 release 480 630\n"));
}

}  // namespace
}  // namespace rf::test
