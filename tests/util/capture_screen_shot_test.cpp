/*
 * Presses keys through the engine's input and checks that F12 leaves one screenshot in the data
 * folder, while another key leaves none.
 */
#include "util/capture_screen_shot.h"

#include <filesystem>

#include "kernel/render/renderer.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class CaptureScreenShotTest : public EngineFixture {};

TEST_F(CaptureScreenShotTest, F12SavesTheFrameInTheDataFolder) {
  auto renderer = Renderer::Offscreen(*engine);
  renderer->SetDrawEveryFrame(false);
  engine->CreateObject("tools")->AddComponent<CaptureScreenShot>();
  Step(2);
  engine->GetInput().KeyDown("a");
  Step();
  EXPECT_FALSE(std::filesystem::exists(dataDir / "screenshots")) << "another key saves nothing";
  engine->GetInput().KeyDown("f12");
  Step();
  ASSERT_TRUE(std::filesystem::exists(dataDir / "screenshots"));
  // A default-made directory_iterator, here {}, is the end iterator, so the distance is the number
  // of entries in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir / "screenshots"), {}), 1);
  EXPECT_TRUE(renderer->LastScreenshotOk());
  renderer.reset();
}

}  // namespace
}  // namespace rf::test
