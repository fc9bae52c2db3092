/*
 * Checks that the camera maps screen pixels to world units and back, and that the matrix the
 * renderer draws with agrees with that mapping. Both tests place a camera in the fixture's engine
 * and compare positions within a small tolerance. The expected numbers rest on a 540 by 960 pixel
 * screen showing 9 by 16 units, which is 60 pixels a unit.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/renderer.h"
#include "kernel/test_scene.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class RenderCameraTest : public test::EngineFixture {
 protected:
  Camera& MakeCamera(Vector3 at) { return *test::MakeCamera(*engine, at); }
};

TEST_F(RenderCameraTest, TheDesignAreaIsNineBySixteenUnits) {
  Camera& camera = MakeCamera({0, 0, -10});
  EXPECT_EQ(camera.ViewSize(), Vector2(9, 16));
  struct Case {
    Vector3 screen, world;
  };
  // The last case lies off centre: (330 - 270) / 60 = 1 and (420 - 480) / 60 = -1.
  for (const Case& c : {Case{{0, 0, 0}, {-4.5f, -8, 0}}, Case{{540, 960, 0}, {4.5f, 8, 0}},
                        Case{{270, 480, 0}, {0, 0, 0}}, Case{{330, 420, 5}, {1, -1, 5}}}) {
    Vector3 world = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    EXPECT_EQ(world.z, c.world.z) << "z is kept";
    Vector3 back = camera.WorldToScreen(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  }
}

TEST_F(RenderCameraTest, AMovedCameraShiftsTheWorldAndTheDrawingAlike) {
  Camera& camera = MakeCamera({2, -3, -10});
  Vector3 center = camera.ScreenToWorld({270, 480, 0});
  EXPECT_NEAR(center.x, 2, 1e-4);
  EXPECT_NEAR(center.y, -3, 1e-4);
  Affine2 m = Renderer::CameraToScreen(camera);
  for (Vector2 p : {Vector2(0, 0), Vector2(2, -3), Vector2(-1.5f, 7)}) {
    Vector3 expected = camera.WorldToScreen({p, 0});
    Vector2 drawn = Apply(m, p);
    EXPECT_NEAR(drawn.x, expected.x, 1e-3);
    EXPECT_NEAR(drawn.y, expected.y, 1e-3);
  }
}

}  // namespace
}  // namespace rf
