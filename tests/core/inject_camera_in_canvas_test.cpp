/*
 * Tests that InjectCameraInCanvas makes the canvas on its object render through the camera of the
 * scene's CameraHandler. Each case loads a small level with a MonoDI container and then looks at
 * the canvas and the log, once with everything in place and once with the handler or the canvas
 * missing.
 */
#include "core/inject_camera_in_canvas.h"

#include "core/camera_handler.h"
#include "core/mono_di.h"
#include "kernel/ui/canvas.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class InjectCameraInCanvasTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine->Registry().Add<MonoDI>();
    engine->Registry().Add<CameraHandler>();
    engine->Registry().Add<InjectCameraInCanvas>();
  }
};

TEST_F(InjectCameraInCanvasTest, TheCanvasRendersThroughTheCameraOfTheScenesCameraHandler) {
  // The canvas comes first in the file; the camera is there all the same.
  LoadJson(R"({"objects": [
    {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "InjectCameraInCanvas"}]},
    {"id": "System", "components": [{"type": "MonoDI"}]},
    {"id": "cam", "components": [{"type": "Camera"}, {"type": "CameraHandler"}]}]})");
  auto* handler = engine->FindFirstActive<CameraHandler>();
  auto* canvas = engine->FindFirstActive<Canvas>();
  ASSERT_TRUE(handler && canvas);
  // The handler's camera is the only one in the level, so it must also be the engine's main
  // camera.
  EXPECT_EQ(handler->Camera.Get(), engine->MainCamera());
  EXPECT_EQ(canvas->WorldCamera(), engine->MainCamera());
  EXPECT_EQ(canvas->Mode(), CanvasMode::Camera);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(InjectCameraInCanvasTest, WithoutACameraHandlerOrACanvasNothingChangesAndTheLogSaysSo) {
  // One level covers both failures: the first component has a canvas but no CameraHandler to ask,
  // the second has no canvas. The plain camera on cam must not be taken as a substitute for a
  // handler.
  LoadJson(R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}]},
    {"id": "cam", "components": [{"type": "Camera"}]},
    {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "InjectCameraInCanvas"}]},
    {"id": "bare", "components": [{"type": "InjectCameraInCanvas"}]}]})");
  auto* canvas = engine->FindFirstActive<Canvas>();
  EXPECT_FALSE(canvas->WorldCamera());
  // The mode has to stay as well; switching it without a camera would leave the canvas half
  // changed.
  EXPECT_EQ(canvas->Mode(), CanvasMode::Overlay);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "found no CameraHandler with a camera"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "InjectCameraInCanvas on \"bare\" has no canvas on its object."));
}

}  // namespace
}  // namespace rf::test
