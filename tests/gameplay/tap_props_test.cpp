// The props a tap works: the bubble that carries the target weight up until it is popped,
// the puffer's gust and its rest, and the pair of portals.
#include "gameplay/air_puffer.h"
#include "gameplay/bubble.h"
#include "gameplay/portal.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"

namespace rf::test {
namespace {

class TapPropsTest : public GameplayFixture {
 protected:
  static std::string At(const std::string& file, const std::string& name, float x, float y, float angle = 0) {
    return R"({"template": "assets/templates/)" + file + R"(.json", "name": ")" + name + R"(", "position": [)" +
           Num(x) + ", " + Num(y) + R"(], "rotation": )" + Num(angle) + "}";
  }
  static std::string Cutter() { return R"({"template": "assets/templates/cutter.json"})"; }
  // A free body of mass 1 that gravity leaves alone, with one or two colliders.
  static std::string Ball(const std::string& name, float x, float y, int colliders = 1) {
    std::string json = R"({"name": ")" + name + R"(", "layer": 2, "position": [)" + Num(x) + ", " + Num(y) +
                       R"(], "components": [{"type": "Body", "fields": {"_gravityScale": 0}})";
    for (int i = 0; i < colliders; ++i) json += R"(, {"type": "CircleCollider", "fields": {"_radius": 0.1}})";
    return json + "]}";
  }
  // A cuttable probe with no joint, as a rope link behind a prop.
  static std::string Probe(float x, float y) {
    return R"({"name": "Probe", "layer": 8, "position": [)" + Num(x) + ", " + Num(y) +
           R"(], "components": [{"type": "CircleCollider", "fields": {"_radius": 0.05}}, {"type": "Link"}]})";
  }
  Body& BodyOf(const std::string& name) { return *Find(name)->GetComponent<Body>(); }
  void Tap(Vector3 world) {
    engine->GetInput().Press(ScreenOf(world));
    engine->GetInput().Release(ScreenOf(world));
    Step(1);
  }
};

TEST_F(TapPropsTest, ABubbleCarriesOnlyTheTargetWeightUpwards) {
  LoadObjects(WeightJson("grey", -2, 1, false) + ", " + At("bubble", "Bubble grey", -2, -1) + ", " +
              WeightJson("target", 2, 1) + ", " + At("bubble", "Bubble target", 2, -1));
  Step(150);
  EXPECT_LT(BodyOf("grey").Position().y, -3.0f);  // fell through its bubble
  EXPECT_FALSE(Find("Bubble grey")->GetComponent<Bubble>()->Carrying());
  ASSERT_TRUE(Find("Bubble target"));
  EXPECT_TRUE(Find("Bubble target")->GetComponent<Bubble>()->Carrying());
  EXPECT_NEAR(BodyOf("target").Velocity().y, 1.2f, 0.1f);  // rising at the bubble's pace
  EXPECT_NEAR(BodyOf("target").Velocity().x, 0.0f, 0.05f);
}

TEST_F(TapPropsTest, APoppedBubbleLetsTheWeightFallOn) {
  LoadObjects(Cutter() + ", " + WeightJson("target", 0, 1) + ", " + At("bubble", "Bubble", 0, -1));
  Step(150);
  const Vector2 at = BodyOf("target").Position();
  Tap({at.x, at.y, 0});
  Step(1);
  EXPECT_FALSE(Find("Bubble"));
  const float before = BodyOf("target").Velocity().y;
  Step(30);
  EXPECT_LT(BodyOf("target").Velocity().y, before - 3.0f);  // under gravity again
}

struct TapCase {
  const char* name;
  Vector3 press, release;
  bool popped, cut;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class BubbleTapTest : public TapPropsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BubbleTapTest, ATapBelongsToTheBubbleUnderItAndASwipeCuts) {
  const TapCase& c = GetParam();
  // An empty bubble over a cuttable probe.
  LoadObjects(Cutter() + ", " + At("bubble", "Bubble", 0, 0) + ", " + Probe(0, 0));
  Step(2);
  engine->GetInput().Press(ScreenOf(c.press));
  Step(1);
  engine->GetInput().Move(ScreenOf(c.release));
  Step(1);
  engine->GetInput().Release(ScreenOf(c.release));
  Step(2);
  EXPECT_EQ(Find("Bubble") == nullptr, c.popped);
  EXPECT_EQ(Find("Probe") == nullptr, c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BubbleTapTest,
    ::testing::Values(TapCase{"TapOnTheBubble", {0, 0, 0}, {0, 0, 0}, true, false},
                      TapCase{"TapAtItsEdge", {0.6f, 0, 0}, {0.6f, 0, 0}, true, false},
                      TapCase{"TapOnAnEmptyPlace", {3, 3, 0}, {3, 3, 0}, false, false},
                      TapCase{"SwipeFromTheBubbleAcrossTheProbe", {-0.3f, 0, 0}, {2, 0, 0}, false, true},
                      TapCase{"SwipeFromOutsideAcrossTheBubble", {-2, 0, 0}, {2, 0, 0}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapPropsTest, APufferGivesOneGustPerBodyInItsZoneAndThenRests) {
  // The zone reaches from 0.4 to 3.4 above the puffer.
  LoadObjects(Cutter() + ", " + At("air_puffer", "Puffer", 0, -3) + ", " + Ball("One", -0.3f, -1) + ", " +
              Ball("Two", 0.3f, -1, 2) + ", " + Ball("Far", 3, -1));
  AirPuffer& puffer = *Find("Puffer")->GetComponent<AirPuffer>();
  Step(3);
  ASSERT_TRUE(puffer.Ready());
  Tap({0, -3, 0});
  EXPECT_NEAR(BodyOf("One").Velocity().y, 45.0f, 1e-3f);  // an impulse of 45 on a mass of 1
  EXPECT_NEAR(BodyOf("Two").Velocity().y, 45.0f, 1e-3f);  // once, however many colliders
  EXPECT_EQ(BodyOf("Far").Velocity().y, 0.0f);
  EXPECT_FALSE(puffer.Ready());
  EXPECT_LT(puffer.Charge(), 0.05f);

  // Back in the zone at rest: a tap during the rest does nothing, one after it blows.
  BodyOf("One").SetPosition({-0.3f, -1});
  BodyOf("One").SetVelocity({0, 0});
  Step(2);
  Tap({0, -3, 0});
  EXPECT_EQ(BodyOf("One").Velocity().y, 0.0f);
  Step(75);  // the 1.2 s rest is over
  EXPECT_TRUE(puffer.Ready());
  EXPECT_FLOAT_EQ(puffer.Charge(), 1.0f);
  Tap({0, -3, 0});
  EXPECT_NEAR(BodyOf("One").Velocity().y, 45.0f, 1e-3f);
}

TEST_F(TapPropsTest, ATurnedPufferBlowsItsOwnWay) {
  // Turned a quarter to the left: the gust goes to -x, and the zone lies that way too.
  LoadObjects(Cutter() + ", " + At("air_puffer", "Puffer", 0, 0, 90) + ", " + Ball("One", -1.5f, 0));
  Step(3);
  Tap({0, 0, 0});
  EXPECT_NEAR(BodyOf("One").Velocity().x, -45.0f, 1e-3f);
  EXPECT_NEAR(BodyOf("One").Velocity().y, 0.0f, 1e-3f);
}

struct TurnCase {
  float from, to;
  Vector2 in, out;
};

TEST(PortalTurnTest, WhatGoesIntoOneMouthComesOutOfTheOtherAtTheSameSpeed) {
  const TurnCase cases[] = {
      {0, 0, {0, -3}, {0, 3}},    // down into an upward mouth, up out of an upward one
      {0, 90, {0, -3}, {-3, 0}},  // out of a mouth that faces left
      {0, -90, {0, -3}, {3, 0}},  // out of a mouth that faces right
      {180, 0, {0, 3}, {0, 3}},   // up into a downward mouth
      {0, 0, {1, -2}, {-1, 2}},   // a slanted entry is turned whole
  };
  for (const TurnCase& c : cases) {
    const Vector2 out = Portal::TurnThrough(c.in, c.from, c.to);
    EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.from << " to " << c.to;
    EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.from << " to " << c.to;
  }
}

TEST_F(TapPropsTest, AWeightGoesThroughThePortalsAndLeavesItsRopeBehind) {
  // The weight falls into a mouth that faces up and leaves one that faces right, tied
  // loosely to an anchor above.
  LoadObjects(
      R"({"id": "anchor", "name": "Anchor", "position": [-2, 4], "components": [{"type": "Body", "fields": {"_bodyType": 2}}]}, )" +
      std::string(R"({"template": "assets/templates/portal.json", "id": "a", "name": "A", "position": [-2, -3],
                   "overrides": {"Portal": {"_exit": {"ref": "b"}}}},
                 {"template": "assets/templates/portal.json", "id": "b", "name": "B", "position": [2, 0], "rotation": -90,
                   "overrides": {"Portal": {"_exit": {"ref": "a"}}}}, )") +
      WeightJson("target", -2, 0) + ", " + Ball("Plain", -1.6f, 0));
  SceneObject& weight = *Find("target");
  auto* rope = weight.AddComponent<DistanceJoint>();
  rope->SetAutoConfigureDistance(false);
  rope->SetMaxDistanceOnly(true);
  rope->SetDistance(20);
  rope->SetConnectedBody(Find("Anchor")->GetComponent<Body>());
  BodyOf("Plain").SetGravityScale(1);

  Vector2 lastVelocity{0, 0};
  bool through = false;
  for (int frame = 0; frame < 120 && !through; ++frame) {
    lastVelocity = BodyOf("target").Velocity();
    Step(1);
    through = BodyOf("target").Position().x > 0;
  }
  ASSERT_TRUE(through);
  const Vector2 out = BodyOf("target").Velocity();
  EXPECT_GT(out.x, 0.0f);
  EXPECT_NEAR(std::hypot(out.x, out.y), std::hypot(lastVelocity.x, lastVelocity.y), 0.5f);
  EXPECT_TRUE(weight.GetComponents<DistanceJoint>().empty());  // the rope stayed behind
  Step(60);
  EXPECT_GT(BodyOf("target").Position().x, 3.0f);  // carried on out, not sent back
  EXPECT_LT(BodyOf("Plain").Position().x, 0.0f);   // only weights go through
}

}  // namespace
}  // namespace rf::test
