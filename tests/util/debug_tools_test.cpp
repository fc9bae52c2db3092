#include <gtest/gtest.h>

#include "kernel/level_loader.h"
#include "support/engine_fixture.h"
#include "util/basic_camera_controller.h"
#include "util/round_mesh.h"
#include "util/time_scaler.h"
#include "util/util_classes.h"

namespace rf::test {
namespace {

class BasicCameraControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* o = engine->CreateObject("camera");
    o->GetTransform().SetPosition({0, 5, -10});
    controller = o->AddComponent<BasicCameraController>();
    controller->Speed = 3;
    Step();  // first frame
  }
  Vector3 Position() const { return controller->GetTransform().Position(); }
  BasicCameraController* controller = nullptr;
};

TEST_F(BasicCameraControllerTest, ADragToTheRightGlidesTowardsNegativeXAtSpeed) {
  Input& input = engine->GetInput();
  input.Press({100, 400});
  Step();  // the press frame: no move yet
  EXPECT_EQ(Position(), Vector3(0, 5, -10));
  // A long and a short drag move the same: direction only, Speed units per second.
  for (float dx : {200.0f, 1.0f}) {
    const float before = Position().x;
    input.Move(input.PointerPosition() + Vector2(dx, 0));
    Step();
    EXPECT_NEAR(Position().x - before, -3 * kFrame, 1e-5f) << dx;
    EXPECT_FLOAT_EQ(Position().y, 5);  // the height never changes
    EXPECT_FLOAT_EQ(Position().z, -10);
  }
}

TEST_F(BasicCameraControllerTest, AStillDragOrAVerticalOneLeavesAnUnturnedCameraInPlace) {
  Input& input = engine->GetInput();
  input.Press({100, 400});
  Step(3);  // held and still
  EXPECT_EQ(Position(), Vector3(0, 5, -10));
  input.Move({100, 700});  // up and down map to the up axis, which has no horizontal part here
  Step();
  EXPECT_EQ(Position(), Vector3(0, 5, -10));
  input.Release({100, 700});
  Step();
  input.Move({400, 700});  // released: moving the pointer does nothing
  Step();
  EXPECT_EQ(Position(), Vector3(0, 5, -10));
}

TEST_F(BasicCameraControllerTest, ATiltedCameraPansAlongTheGroundForVerticalDrags) {
  // Looking down at the ground, 90 degrees about x: the up axis points along +z.
  controller->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
  Input& input = engine->GetInput();
  input.Press({100, 400});
  Step();
  input.Move({100, 500});  // dragged upwards
  Step();
  EXPECT_NEAR(Position().z - -10, -3 * kFrame, 1e-5f);
  EXPECT_NEAR(Position().y, 5, 1e-5f);
}

TEST_F(BasicCameraControllerTest, APressStartsTheDragFromTheNewPoint) {
  Input& input = engine->GetInput();
  input.Move({500, 400});  // the pointer wandered while up
  Step();
  input.Press({100, 400});  // far to the left of the last known point
  Step();
  EXPECT_EQ(Position(), Vector3(0, 5, -10));
}

class TimeScalerTest : public EngineFixture {};

TEST_F(TimeScalerTest, TheCallbackSetsTheGlobalTimeScale) {
  SceneObject* o = engine->CreateObject("debug");
  auto* scaler = o->AddComponent<TimeScaler>();
  EXPECT_EQ(scaler->timeScale, 1);
  scaler->timeScale = 0.25f;
  Step();
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);  // nothing calls it in play
  const MethodInfo* callback = TimeScaler::StaticClass().FindMethod("OnValueChangedCallback");
  ASSERT_NE(callback, nullptr);
  callback->invoke(*scaler);
  EXPECT_EQ(engine->GetTime().TimeScale(), 0.25f);
}

class UtilClassesTest : public EngineFixture {};

TEST_F(UtilClassesTest, LevelFilesNameTheHelperComponents) {
  RegisterUtilClasses(engine->Registry());
  LoadJson(R"({"objects": [
    {"id": "center", "name": "Center", "position": [1, 2, 3]},
    {"id": "tools", "name": "Tools", "components": [
      {"type": "RestartSceneUtilSystem"},
      {"type": "CaptureScreenShot"},
      {"type": "TimeScaler", "fields": {"timeScale": 0.5}},
      {"type": "BasicCameraController", "fields": {"Speed": 2}},
      {"type": "RoundMesh", "fields": {"Center": {"ref": "center"}, "Material": {"color": "#FFFFFF"},
                                       "Power": 1, "Direction": [0, 0, 1]}},
      {"type": "RoundMeshV2", "fields": {"Center": {"ref": "center"}, "Material": {"color": "#FFFFFF"},
                                         "Power": 1, "Offset": 0.5}}
    ]}
  ]})");
  Step();
  SceneObject* tools = engine->SceneRoots().at(1);
  EXPECT_EQ(tools->GetComponent<TimeScaler>()->timeScale, 0.5f);
  EXPECT_EQ(tools->GetComponent<BasicCameraController>()->Speed, 2);
  auto* mesh = tools->GetComponent<RoundMesh>();
  ASSERT_TRUE(mesh->Material);
  EXPECT_EQ(mesh->Material->GetVector("_Center"), glm::vec4(1, 2, 3, 0));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace rf::test
