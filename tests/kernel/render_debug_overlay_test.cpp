#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/renderer.h"
#include "kernel/test_scene.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class RenderDebugOverlayTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    test::MakeCamera(*engine);
    SceneObject* hook = engine->CreateObject("Hook");
    hook->GetTransform().SetPosition({0, 5, 0});
    hook->AddComponent<Body>()->SetType(BodyType::Static);
    SceneObject* ball = engine->CreateObject("Ball");
    ball->AddComponent<Body>();
    ball->AddComponent<CircleCollider>();
    ball->AddComponent<DistanceJoint>()->SetConnectedBody(hook->GetComponent<Body>());
    SceneObject* zone = engine->CreateObject("Zone");
    zone->GetTransform().SetPosition({0, -6, 0});
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    renderer = Renderer::None(*engine);
  }
  void TearDown() override {
    renderer.reset();  // a renderer goes before its engine
    EngineFixture::TearDown();
  }
  void PressF1() {
    engine->GetInput().KeyDown("f1");
    Step();
    engine->GetInput().KeyUp("f1");
    Step();
  }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RenderDebugOverlayTest, F1ShowsAndHidesShapesJointsTriggersAndTheFrameTime) {
  Step();
  int plain = renderer->LastDrawList().TriangleCount();
  EXPECT_TRUE(renderer->LastDrawList().texts.empty());
  PressF1();
  ASSERT_TRUE(renderer->Overlay().Visible());
  const DrawList& list = renderer->LastDrawList();
  EXPECT_GT(list.TriangleCount(), plain);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text.rfind("frame 16.7 ms (60 fps)", 0), 0u) << list.texts[0].text;
  EXPECT_NE(list.texts[0].text.find("bodies 4  joints 1"), std::string::npos) << list.texts[0].text;
  // The trigger zone is filled translucent yellow over its box.
  bool zoneFill = false;
  for (const DrawVertex& v : list.vertices) {
    if (v.color.a > 0.1f && v.color.a < 0.3f && v.color.r > 0.9f && std::fabs(v.position.y - (480 - 6 * 60 + 30)) < 1)
      zoneFill = true;
  }
  EXPECT_TRUE(zoneFill);
  PressF1();
  EXPECT_FALSE(renderer->Overlay().Visible());
  EXPECT_EQ(renderer->LastDrawList().TriangleCount(), plain);
}

// The figures are written a few times a second, as means of the frames since: between two
// writes the text, and so its picture, stays the same.
TEST_F(RenderDebugOverlayTest, TheFrameTimesAreMeansWrittenAFewTimesASecond) {
  PressF1();
  ASSERT_TRUE(renderer->Overlay().Visible());
  auto text = [&] { return renderer->LastDrawList().texts.at(0).text; };
  const std::string first = text();
  ASSERT_EQ(first.rfind("frame 16.7 ms (60 fps)", 0), 0u) << first;
  engine->Frame(1.0f / 30);
  EXPECT_EQ(text(), first) << "a slow frame alone rewrites nothing";
  for (int i = 0; i < 20; ++i) engine->Frame(1.0f / 30);  // written twice since, the last of slow frames only
  EXPECT_EQ(text().rfind("frame 33.3 ms (30 fps)", 0), 0u) << text();
}

}  // namespace
}  // namespace rf
