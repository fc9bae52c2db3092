// The laser gate: its cycle with the warning before the beam, the ropes it cuts as the
// blade would (the weight drops that rope), the bubbles it pops, and the weight that
// passes through it unharmed.
#include "gameplay/laser_gate.h"

#include "gameplay/rope.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"

namespace rf::test {
namespace {

using Phase = LaserGate::Phase;

class LaserGateTest : public GameplayFixture {
 protected:
  // A horizontal gate at height y, `on` and `off` seconds long, with a warning of 0.5 s.
  static std::string Gate(float y, float on, float off, float phase = 0, float length = 4) {
    return R"({"template": "assets/templates/laser_gate.json", "name": "Gate", "position": [0, )" + Num(y) +
           R"(], "overrides": {"LaserGate": {"_onSeconds": )" + Num(on) + R"(, "_offSeconds": )" + Num(off) +
           R"(, "_phase": )" + Num(phase) + R"(, "_length": )" + Num(length) + "}}}";
  }
  LaserGate& TheGate() { return *Find("Gate")->GetComponent<LaserGate>(); }
  int JointsOf(const std::string& name) { return static_cast<int>(Find(name)->GetComponents<DistanceJoint>().size()); }
};

TEST_F(LaserGateTest, ItsCycleIsOffThenAWarningThenOn) {
  LoadObjects(Gate(0, 1, 2) + R"(, {"template": "assets/templates/laser_gate.json", "name": "Always",
      "overrides": {"LaserGate": {"_offSeconds": 0}}})");
  const LaserGate& gate = TheGate();
  const struct {
    double at;
    Phase phase;
  } cases[] = {{0, Phase::Off},  {1.49, Phase::Off}, {1.5, Phase::Warning}, {1.99, Phase::Warning},
               {2.0, Phase::On}, {2.99, Phase::On},  {3.0, Phase::Off},     {4.6, Phase::Warning}};
  for (const auto& c : cases) EXPECT_EQ(gate.PhaseAt(c.at), c.phase) << c.at;
  EXPECT_EQ(Find("Always")->GetComponent<LaserGate>()->PhaseAt(0.7), Phase::On);

  // The beam shows while on, flickers in the warning and is dark while off.
  LineRenderer& beam = *Find("Beam")->GetComponent<LineRenderer>();
  Step(91);
  EXPECT_FALSE(beam.Enabled());
  int lit = 0, dark = 0;
  for (int frame = 0; frame < 26; ++frame) {  // 1.5 s to 1.95 s
    Step(1);
    ASSERT_EQ(gate.Current(), Phase::Warning);
    (beam.Enabled() ? lit : dark) += 1;
  }
  EXPECT_GT(lit, 3);
  EXPECT_GT(dark, 3);
  Step(6);
  EXPECT_EQ(gate.Current(), Phase::On);
  EXPECT_TRUE(beam.Enabled());
}

TEST_F(LaserGateTest, WhileOnItCutsTheRopesThatCrossItAndTheWeightDropsThem) {
  // Two ropes hold the weight; only the left one crosses the beam, which comes on at 1 s.
  LoadObjects(Gate(3, 5, 1, 0, 3.0f) + ", " + RopeJson("Left", -1.0f, 4, 12) + ", " + RopeJson("Right", 3, 4, 12) +
              ", " + WeightJson("weight", 1, 0));
  Step(50);
  ASSERT_NE(TheGate().Current(), Phase::On);
  EXPECT_EQ(JointsOf("weight"), 2);
  EXPECT_EQ(Recorder().Count("hinge"), 0);
  Step(15);
  ASSERT_EQ(TheGate().Current(), Phase::On);
  EXPECT_EQ(JointsOf("weight"), 1);  // the left rope is dropped, as after a swipe
  EXPECT_GE(Recorder().Count("hinge"), 1);
  EXPECT_GE(Recorder().Count("particle"), 1);
  Rope& right = *Find("Right")->GetComponent<Rope>();
  for (const Ref<DistanceJoint>& link : right.ConnectedLinks()) EXPECT_TRUE(link) << "the right rope is whole";
  EXPECT_TRUE(Find("weight"));
}

TEST_F(LaserGateTest, ItPopsABubbleAndLetsTheWeightThrough) {
  // An always-on beam: a bubble on it pops; the weight falls through it untouched.
  LoadObjects(Gate(0, 1, 0, 0, 6) +
              R"(, {"template": "assets/templates/bubble.json", "name": "Bubble", "position": [2, 0.3]})" + ", " +
              WeightJson("weight", -1, 2));
  Step(3);
  EXPECT_FALSE(Find("Bubble"));
  Step(60);
  ASSERT_TRUE(Find("weight"));
  EXPECT_LT(Find("weight")->GetComponent<Body>()->Position().y, -3.0f);
  EXPECT_EQ(Recorder().Count("loss"), 0);
  EXPECT_EQ(Recorder().Count("hinge"), 0);
}

}  // namespace
}  // namespace rf::test
