// Props that explain themselves: a fan's air travels its way, a turning bar's arrows
// point its way round, a waiting rope's dashed circle breathes; all while the level
// still waits for its start.
#include "gameplay/fan_air.h"
#include "gameplay_fixture.h"

namespace rf::test {
namespace {

class PropLooksTest : public GameplayFixture {};

TEST_F(PropLooksTest, AFansAirTravelsTheWayItBlowsTurnedOrNot) {
  struct Case {
    const char* name;
    const char* rotation;
    const char* direction;
    Vector2 world;  // the way the air should travel
  };
  for (const Case& c :
       {Case{"upwards", "0", "[0, 60]", {0, 1}}, Case{"turned to blow right", "-90", "[200, 0]", {1, 0}},
        Case{"turned to blow left", "90", "[-200, 0]", {-1, 0}}}) {
    LoadObjects(std::string(R"({"template": "assets/templates/ventilator.json", "name": "Fan", "rotation": )") +
                c.rotation + R"(, "overrides": {"Ventilator": {"_direction": )" + c.direction + "}}}");
    engine->HoldSimulation(true);  // the air shows the way while the menu waits
    Step(2);
    Transform& streak = Find("Streak 2")->GetTransform();
    const Vector3 before = streak.Position();
    Step(5);
    const Vector2 moved = Vector2(streak.Position() - before);
    ASSERT_GT(glm::length(moved), 0.05f) << c.name;
    EXPECT_GT(glm::dot(glm::normalize(moved), c.world), 0.99f) << c.name;
    // Its long side lies along the stream.
    const Vector3 up = streak.TransformPoint({0, 1, 0}) - streak.Position();
    EXPECT_GT(glm::dot(glm::normalize(Vector2(up)), c.world), 0.99f) << c.name;
  }
}

TEST_F(PropLooksTest, ATurningBarsArrowsAreMirroredWhenItTurnsClockwise) {
  for (float speed : {90.0f, -60.0f, 0.0f}) {
    LoadObjects(
        R"({"template": "assets/templates/rotate_object.json", "overrides": {"RotateObject": {"_rotateSpeed": )" +
        Num(speed) + "}}}");
    Step(1);
    SceneObject& arrows = *Find("Turn arrows");
    EXPECT_EQ(arrows.ActiveSelf(), speed != 0) << speed;
    if (speed != 0) {
      EXPECT_EQ(arrows.GetTransform().LocalScale().x < 0, speed < 0) << speed;
    }
  }
}

TEST_F(PropLooksTest, AWaitingRopesDashedCircleBreathesAndTurns) {
  LoadObjects(R"({"template": "assets/templates/rope_on_trigger.json"})");
  engine->HoldSimulation(true);
  Step(1);
  Transform& dashes = Find("Dashes")->GetTransform();
  float smallest = 10, largest = 0;
  for (int i = 0; i < 80; ++i) {
    Step(1);
    smallest = std::min(smallest, dashes.LocalScale().x);
    largest = std::max(largest, dashes.LocalScale().x);
  }
  EXPECT_LT(smallest, 0.97f);
  EXPECT_GT(largest, 1.03f);
  EXPECT_NE(dashes.LocalAngle(), 0.0f);
}

}  // namespace
}  // namespace rf::test
