// The gravity switch: a tap turns gravity over for every body, resting ones too, and the
// next tap turns it back; its arrow shows the way; the weight's face is startled; and the
// next scene starts with the level's own gravity.
#include "gameplay/gravity_switch.h"

#include <cmath>

#include "gameplay/weight_face.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/physics_world.h"

namespace rf::test {
namespace {

class GravitySwitchTest : public GameplayFixture {
 protected:
  static std::string Switch(float x, float y) {
    return R"({"template": "assets/templates/gravity_switch.json", "name": "Switch", "position": [)" + Num(x) + ", " +
           Num(y) + "]}";
  }
  static std::string Cutter() { return R"({"template": "assets/templates/cutter.json"})"; }
  static std::string Box(const std::string& name, float x, float y, float width, float height) {
    return R"({"name": ")" + name + R"(", "layer": 2, "position": [)" + Num(x) + ", " + Num(y) +
           R"(], "components": [{"type": "BoxCollider", "fields": {"_size": [)" + Num(width) + ", " + Num(height) +
           "]}}]}";
  }
  void Tap(Vector3 world) {
    engine->GetInput().Press(ScreenOf(world));
    engine->GetInput().Release(ScreenOf(world));
    Step(1);
  }
  Body& BodyOf(const std::string& name) { return *Find(name)->GetComponent<Body>(); }
  float ArrowAngle() { return Find("Arrow")->GetTransform().LocalAngle(); }
};

TEST_F(GravitySwitchTest, EachTapTurnsGravityOverForEveryBodyAndTheArrowFollows) {
  // The weight has rested on the floor long enough to fall asleep.
  LoadObjects(Cutter() + ", " + Switch(3, 0) + ", " + Box("Floor", 0, -3, 4, 0.4f) + ", " + Box("Roof", 0, 6, 4, 0.4f) +
              ", " + WeightJson("weight", 0, -2.3f));
  const Vector2 level = engine->Physics().Gravity();
  Step(240);
  const float resting = BodyOf("weight").Position().y;
  GravitySwitch& button = *Find("Switch")->GetComponent<GravitySwitch>();
  EXPECT_FALSE(button.Flipped());
  EXPECT_NEAR(std::remainder(ArrowAngle() - 180.0f, 360.0f), 0.0f, 1e-3f);  // pointing down

  Tap({3, 0, 0});
  EXPECT_TRUE(button.Flipped());
  EXPECT_NEAR(engine->Physics().Gravity().y, -level.y, 1e-5f);
  Step(20);
  EXPECT_GT(BodyOf("weight").Position().y, resting + 0.5f);        // woken and falling up
  EXPECT_NEAR(std::remainder(ArrowAngle(), 360.0f), 0.0f, 1e-3f);  // pointing up
  Step(120);
  EXPECT_GT(BodyOf("weight").Position().y, 5.0f);  // at the roof

  Tap({3, 0, 0});
  EXPECT_FALSE(button.Flipped());
  EXPECT_NEAR(engine->Physics().Gravity().y, level.y, 1e-5f);
  Step(150);
  EXPECT_NEAR(BodyOf("weight").Position().y, resting, 0.05f);  // back on the floor
}

TEST_F(GravitySwitchTest, AnArrowTurnsTheShortWayToThePull) {
  const struct {
    Vector2 gravity;
    float angle;
  } cases[] = {{{0, -9.81f}, -180}, {{0, 9.81f}, 0}, {{9.81f, 0}, -90}, {{-9.81f, 0}, 90}};
  for (const auto& c : cases) {
    EXPECT_NEAR(std::remainder(GravitySwitch::ArrowAngle(c.gravity) - c.angle, 360.0f), 0.0f, 1e-3f);
  }
}

TEST_F(GravitySwitchTest, TheFaceIsStartledAndLooksTheNewWayDown) {
  LoadObjects(Cutter() + ", " + Switch(3, 0) + ", " + RopeJson("Rope", 0, 4, 8) + ", " + WeightJson("weight", 0, 1));
  Step(30);
  WeightFace& face = *Find("weight")->GetComponent<WeightFace>();
  ASSERT_EQ(face.Expression(), WeightFace::Mood::Calm);
  Tap({3, 0, 0});
  Step(2);
  EXPECT_EQ(face.Expression(), WeightFace::Mood::Worried);
  Vector3 target;
  ASSERT_TRUE(face.LooksAt(target));
  EXPECT_GT(target.y, Find("weight")->GetTransform().Position().y);
  Step(60);  // the start is over; hanging from its rope it calms down again
  EXPECT_EQ(face.Expression(), WeightFace::Mood::Calm);
}

TEST_F(GravitySwitchTest, TheNextSceneStartsWithTheLevelsOwnGravity) {
  LoadObjects(Cutter() + ", " + Switch(3, 0));
  const Vector2 level = engine->Physics().Gravity();
  Step(2);
  Tap({3, 0, 0});
  ASSERT_NEAR(engine->Physics().Gravity().y, -level.y, 1e-5f);
  LoadObjects(WeightJson("weight", 0, 1));
  EXPECT_NEAR(engine->Physics().Gravity().y, level.y, 1e-5f);
}

}  // namespace
}  // namespace rf::test
