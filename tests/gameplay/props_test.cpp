// Level props: the platform's flashes, the fan's push, the turning and the held bodies,
// and the anchor that travels its loop.
#include "gameplay/rope_movement.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/render/sprite_renderer.h"

namespace rf::test {
namespace {

class PropsTest : public GameplayFixture {
 protected:
  Body& BodyOf(const std::string& name) { return *Find(name)->GetComponent<Body>(); }
};

TEST_F(PropsTest, ThePlatformsFirstFlashGrowsFromItsMinimumScaleAndLaterOnesFromNothing) {
  // A weight that is not the target bounces on the platform again and again.
  LoadObjects(WeightJson("ball", 0, 0, false) +
              R"(, {"template": "assets/templates/jump_platform.json", "position": [0, -2]})");
  Transform& flash = Find("Flash")->GetTransform();
  SpriteRenderer& sprite = *Find("Flash")->GetComponent<SpriteRenderer>();
  EXPECT_FLOAT_EQ(flash.LocalScale().x, 0.6f);  // hidden and small until the first bounce
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.0f);

  std::vector<float> growFrom;  // the scale each flash had grown to in its first frame
  float last = flash.LocalScale().x;
  bool wasHidden = true;
  for (int frame = 0; frame < 300 && growFrom.size() < 2; ++frame) {
    Step(1);
    float now = flash.LocalScale().x;
    if (wasHidden && now > last) {
      growFrom.push_back(now);
      wasHidden = false;
    }
    if (!wasHidden && now == 0.0f && sprite.GetColor().a == 0.0f) wasHidden = true;  // a flash ends at nothing
    last = now;
  }
  ASSERT_EQ(growFrom.size(), 2u);
  EXPECT_GT(growFrom[0], 0.6f);  // from 0.6 towards the laid-out 1.0
  EXPECT_LT(growFrom[1], 0.6f);  // from 0, where the first flash ended
  EXPECT_GT(growFrom[1], 0.0f);
}

TEST_F(PropsTest, ThePlatformsFlashHoldsForItsDelayAndOnlyAWeightMakesIt) {
  // A weight falls on the platform once and flies high off it.
  LoadObjects(WeightJson("ball", 0, 0, false) +
              R"(, {"template": "assets/templates/jump_platform.json", "position": [0, -2],
      "overrides": {"JumpPlatform": {"_delay": 0.3}}})");
  SpriteRenderer& sprite = *Find("Flash")->GetComponent<SpriteRenderer>();
  const float full = 0xCC / 255.0f;  // the flash sprite's own colour
  int fullFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step(1);
    if (std::abs(sprite.GetColor().a - full) < 1e-4f) {
      ++fullFrames;
    } else if (fullFrames > 0) {
      break;  // the first flash is fading
    }
  }
  EXPECT_NEAR(fullFrames, 0.3 * 60, 2) << "held at full for the delay, then faded";

  // A body that is no weight bounces off without a flash.
  LoadObjects(R"({"name": "rock", "position": [0, 0], "components": [{"type": "Body"},
      {"type": "CircleCollider", "fields": {"_radius": 0.3}}]},
    {"template": "assets/templates/jump_platform.json", "position": [0, -2]})");
  SpriteRenderer& other = *FindNamed("Flash", false)->GetComponent<SpriteRenderer>();
  bool rose = false;
  for (int frame = 0; frame < 120; ++frame) {
    Step(1);
    EXPECT_EQ(other.GetColor().a, 0.0f);
    rose = rose || Find("rock")->GetComponent<Body>()->Velocity().y > 0.5f;
  }
  EXPECT_TRUE(rose) << "the rock did hit the platform";
}

TEST_F(PropsTest, TheFanPushesEachBodyOncePerColliderOfItsOwnInside) {
  // Three floating bodies: one collider, two colliders, and one plus a child's collider.
  LoadObjects(R"({"template": "assets/templates/ventilator.json", "position": [0, 0],
                  "overrides": {"Ventilator": {"_direction": [0, 1]}}},
    {"name": "One", "position": [-0.5, 0], "components": [{"type": "Body", "fields": {"_gravityScale": 0, "_angularDamping": 0}},
      {"type": "CircleCollider", "fields": {"_radius": 0.1}}]},
    {"name": "Two", "position": [0, 0], "components": [{"type": "Body", "fields": {"_gravityScale": 0, "_angularDamping": 0}},
      {"type": "CircleCollider", "fields": {"_radius": 0.1}}, {"type": "CircleCollider", "fields": {"_radius": 0.1}}]},
    {"name": "Parent", "position": [0.5, 0], "components": [{"type": "Body", "fields": {"_gravityScale": 0, "_angularDamping": 0}},
      {"type": "CircleCollider", "fields": {"_radius": 0.1}}],
      "children": [{"name": "Child", "components": [{"type": "CircleCollider", "fields": {"_radius": 0.1, "_isTrigger": true}}]}]})");
  Step(30);  // 25 physics steps; the push starts after the first, which finds the overlap
  const float one = BodyOf("One").Velocity().y;
  EXPECT_NEAR(one, 24 * 1 * Time::kPhysicsStep, 1e-4f);  // a force of 1 on a mass of 1
  EXPECT_NEAR(BodyOf("Two").Velocity().y, 2 * one, 1e-4f);
  EXPECT_NEAR(BodyOf("Parent").Velocity().y, one, 1e-4f);
}

TEST_F(PropsTest, ARotationRopeHoldsItsBodyAtTheAngleWhateverHitsIt) {
  LoadObjects(R"({"template": "assets/templates/rotation_rope.json", "position": [0, -1],
                  "overrides": {"RotationRope": {"_speed": 45}}}, )" +
              WeightJson("ball", 0.4f, 1, false));
  Step(2);  // held from its first physics step on
  float worst = 0;
  for (int i = 0; i < 120; ++i) {
    Step(1);
    worst = std::max(worst, std::abs(BodyOf("Held bar").Rotation() - 45.0f));
  }
  EXPECT_LT(worst, 0.01f);
  EXPECT_LT(BodyOf("ball").Position().y, -1.5f);  // the ball was deflected and rolled off
}

TEST_F(PropsTest, ARotateObjectTurnsItsTransformAboutItsOwnPosition) {
  LoadObjects(R"({"template": "assets/templates/rotate_object.json", "position": [1, 2]})");
  Step(30);  // half a second at 90 degrees a second
  EXPECT_NEAR(Find("Turning bar")->GetTransform().Angle(), 45.0f, 0.01f);
  EXPECT_EQ(Find("Turning bar")->GetTransform().Position(), Vector3(1, 2, 0));
  engine->GetTime().SetTimeScale(0.5f);
  Step(30);  // half a second more, at half speed
  EXPECT_NEAR(Find("Turning bar")->GetTransform().Angle(), 67.5f, 0.01f) << "it turns in scaled time";
}

TEST_F(PropsTest, AnAnchorTakesDistanceTimesSpeedSecondsToEachPointAndLoops) {
  LoadObjects(R"({"name": "Anchor", "components": [{"type": "RopeMovement",
                  "fields": {"_points": [[0, 0, 0], [2, 0, 0]], "_speed": 0.5}}]})");
  Transform& anchor = Find("Anchor")->GetTransform();
  // Frame 1 starts the loop with a move of 0 s to the first point; the move to the second
  // begins on frame 2 and takes one second, and so does the way back.
  const std::vector<std::pair<int, float>> timeline = {{31, 1.0f}, {61, 2.0f}, {92, 1.0f}, {122, 0.0f}, {152, 1.0f}};
  int frame = 0;
  for (auto [at, x] : timeline) {
    Step(at - frame);
    frame = at;
    EXPECT_NEAR(anchor.Position().x, x, 0.1f) << "frame " << at;  // within a few frames
  }
}

TEST_F(PropsTest, AnAnchorWithOneOrNoPointsSettlesWithoutSpinning) {
  LoadObjects(R"({"name": "One", "position": [1, 1], "components": [{"type": "RopeMovement",
                  "fields": {"_points": [[3, 1, 0]], "_speed": 0.5}}]},
                 {"name": "None", "position": [1, 1], "components": [{"type": "RopeMovement"}]})");
  Step(120);  // returns: neither routine spins inside a frame
  EXPECT_NEAR(Find("One")->GetTransform().Position().x, 3.0f, 1e-4f);
  EXPECT_EQ(Find("None")->GetTransform().Position(), Vector3(1, 1, 0));
}

TEST_F(PropsTest, TheAnchorsEditorCommandsAndItsDrawnLoop) {
  LoadObjects(R"({"name": "Anchor", "position": [1, 2], "components": [{"type": "RopeMovement"}]})");
  auto& anchor = *Find("Anchor")->GetComponent<RopeMovement>();
  const ClassInfo& info = RopeMovement::StaticClass();
  EXPECT_TRUE(anchor.PathLines().empty());
  info.FindMethod("AddPoint")->invoke(anchor);
  EXPECT_TRUE(anchor.PathLines().empty());  // one point draws nothing
  anchor.GetTransform().SetPosition({3, 2, 0});
  info.FindMethod("AddPoint")->invoke(anchor);
  info.FindMethod("MoveToFirstPoint")->invoke(anchor);
  EXPECT_EQ(anchor.GetTransform().Position(), Vector3(1, 2, 0));
  auto lines = anchor.PathLines();
  ASSERT_EQ(lines.size(), 2u);  // there and back again
  EXPECT_EQ(lines[0], std::make_pair(Vector3(1, 2, 0), Vector3(3, 2, 0)));
  EXPECT_EQ(lines[1], std::make_pair(Vector3(3, 2, 0), Vector3(1, 2, 0)));
  std::vector<DebugLine> overlay;
  anchor.AppendDebugLines(overlay);  // what the debug overlay draws
  ASSERT_EQ(overlay.size(), 2u);
  EXPECT_EQ(overlay[1].from, Vector3(3, 2, 0));
  EXPECT_EQ(overlay[1].color, RopeMovement::kPathColor);
}

}  // namespace
}  // namespace rf::test
