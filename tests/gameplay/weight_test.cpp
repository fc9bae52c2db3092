// The weight: which joint a cut drops, and the finish, death-zone and death-object rules
// with their signals.
#include "gameplay/weight.h"

#include "core/mono_di.h"
#include "gameplay/link.h"
#include "gameplay/rope.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/particle_emitter.h"

namespace rf::test {
namespace {

// Every test builds its scene from JSON, steps whole frames and then reads the joints, the bodies
// and the list of signals the recorder heard. Expected lists are compared whole, so an extra,
// missing or reordered signal fails just as a wrong one does.
class WeightTest : public GameplayFixture {
 protected:
  void LoadThreeRopes() {
    LoadObjects(RopeJson("Left", -2, 4, 14) + ", " + RopeJson("Middle", 0, 4.3f, 13) + ", " +
                RopeJson("Right", 2, 4, 14) + ", " + WeightJson("weight", 0, 1));
    // The joints are first looked at after this frame, so each test starts from a weight that
    // already hangs from its ropes.
    Step(1);
  }
  Rope& RopeNamed(const std::string& name) { return *Find(name)->GetComponent<Rope>(); }
  // The index must name an existing link, since nothing here checks it.
  Link& LinkOf(const std::string& rope, size_t index) {
    return *RopeNamed(rope).ConnectedLinks()[index]->GetComponent<Link>();
  }
  // Fires the cut on the signal bus directly, with no swipe or pointer involved, so a test picks
  // the exact link. The recorder logs such a cut as "hinge".
  void Cut(Link& link) {
    RemoveHinge signal;
    signal.joint = Ref<Link>(&link);
    MonoDI::Instance(*engine)->Signal().Fire(signal);
  }
  // The ropes the weight still hangs from, by the name of the rope of each joint's link.
  std::vector<std::string> HangsFrom(const std::string& weight = "weight") {
    // Walks from each joint on the weight to the body it holds, then to that body's link and its
    // rope. Names come in the order of the weight's joints, which the comparisons rely on, and a
    // rope held by two joints would be listed twice.
    std::vector<std::string> names;
    for (DistanceJoint* joint : Find(weight)->GetComponents<DistanceJoint>()) {
      names.push_back(joint->ConnectedBody()->GetComponent<Link>()->Rope->GetObject().Name());
    }
    return names;
  }
  Body& BodyOf(const std::string& name) { return *Find(name)->GetComponent<Body>(); }
};

TEST_F(WeightTest, ACutAnywhereInARopeDropsTheWeightsJointToThatRopeOnly) {
  LoadThreeRopes();
  ASSERT_EQ(HangsFrom(), (std::vector<std::string>{"Left", "Middle", "Right"}));

  Cut(LinkOf("Middle", 4));  // a middle link, far from the weight
  Step(1);
  EXPECT_EQ(HangsFrom(), (std::vector<std::string>{"Left", "Right"}));

  // Two links of one rope in one frame: the same joint is found twice and goes once.
  Cut(LinkOf("Left", 0));
  Cut(LinkOf("Left", 13));
  Step(1);
  EXPECT_EQ(HangsFrom(), (std::vector<std::string>{"Right"}));
  // The second cut finds a joint that is already on its way out, and that must pass without an
  // error in the log.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // A rope the weight no longer hangs from changes nothing.
  Cut(LinkOf("Middle", 7));
  Step(1);
  EXPECT_EQ(HangsFrom(), (std::vector<std::string>{"Right"}));

  // Taken before the cut, so the drop is measured from where the weight really hung, not from
  // where it was loaded.
  const float before = BodyOf("weight").Position().y;
  Cut(LinkOf("Right", 2));
  Step(30);
  EXPECT_TRUE(HangsFrom().empty());
  EXPECT_LT(BodyOf("weight").Position().y, before - 0.5f);  // it falls when the last rope goes
}

TEST_F(WeightTest, TheTargetWeightFreezesInAWrongFinishAndTheLevelIsLost) {
  LoadObjects(RopeJson("Rope", 0, 4, 8) + ", " + WeightJson("weight", 0, 2) +
              R"(, {"template": "assets/templates/finish_cup_wrong.json", "position": [0, -3]})");
  Step(10);
  Cut(LinkOf("Rope", 3));
  Step(120);
  // The weight rests in the cup for many of these frames, yet the loss is heard once, and after
  // the cut that caused it.
  EXPECT_EQ(Recorder().heard, (std::vector<std::string>{"hinge", "loss"}));
  EXPECT_EQ(summary->SceneOutcome(), "loss");
  EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty());
  EXPECT_EQ(BodyOf("weight").Type(), BodyType::Kinematic);
  EXPECT_FALSE(BodyOf("weight").Simulated());
  const Vector2 frozen = BodyOf("weight").Position();
  Step(60);
  // Exact equality is intended: a body out of the simulation must not drift even slightly.
  EXPECT_EQ(BodyOf("weight").Position(), frozen);
}

TEST_F(WeightTest, TwoTargetWeightsInOneFinishGiveOneWinAndBothFreeze) {
  // The weights start two units apart in height, so they reach the cup at different moments, and
  // the small offsets to either side keep one from starting straight above the other. The second
  // arrival must freeze too but add no second win.
  LoadObjects(WeightJson("first", -0.2f, -1) + ", " + WeightJson("second", 0.2f, 1) +
              R"(, {"template": "assets/templates/finish_cup.json", "position": [0, -4]})");
  Step(150);
  EXPECT_EQ(Recorder().heard, (std::vector<std::string>{"win"}));
  EXPECT_EQ(summary->SceneOutcome(), "win");
  EXPECT_FALSE(BodyOf("first").Simulated());
  EXPECT_FALSE(BodyOf("second").Simulated());
}

TEST_F(WeightTest, TheTargetWeightInADeathZoneLosesTwiceInOneStepAndStays) {
  LoadObjects(WeightJson("weight", 0, 0) +
              R"(, {"template": "assets/templates/death_zone.json", "position": [0, -2]})");
  // Counts steps in which the list grew, not signals. Two losses in one step add two entries but
  // raise this by one, which is how the test tells them from losses in two separate steps.
  int framesWithSignals = 0;
  for (int i = 0; i < 90; ++i) {
    size_t before = Recorder().heard.size();
    Step(1);
    if (Recorder().heard.size() != before) ++framesWithSignals;
  }
  EXPECT_EQ(Recorder().heard, (std::vector<std::string>{"loss", "loss"}));
  EXPECT_EQ(framesWithSignals, 1);
  EXPECT_EQ(summary->SceneOutcome(), "loss");
  EXPECT_TRUE(Find("weight")->IsAlive());
}

TEST_F(WeightTest, TheDeathEffectPlaysWhereTheWeightDiesAndOutlivesIt) {
  LoadObjects(WeightJson("weight", 0, 0) +
              R"(, {"template": "assets/templates/death_object.json", "position": [0, -2]})");
  // Both references are taken while the weight is alive. They test false once their object is
  // gone, so the end of the test can ask about each without searching the scene.
  Ref<SceneObject> weight(Find("weight"));
  Ref<ParticleEmitter> effect(Find("Death effect")->GetComponent<ParticleEmitter>());
  bool aliveAtSignal = false;
  // Runs while the finish signal is being delivered, the one moment that shows whether the weight
  // still exists then. It captures locals by reference, so it must not be called after this test
  // body ends.
  Recorder().onFinish = [&] { aliveAtSignal = weight && !weight->IsDestroyRequested(); };
  Vector3 diedAt{};
  for (int i = 0; i < 90 && weight; ++i) {
    // Read before each step, so the last value is from just before the fatal step. The effect may
    // therefore sit slightly lower, which the tolerance of 0.2 allows for.
    diedAt = weight->GetTransform().Position();
    Step(1);
  }
  EXPECT_EQ(Recorder().heard, (std::vector<std::string>{"loss"}));
  EXPECT_TRUE(aliveAtSignal);  // the signal comes before the weight goes
  EXPECT_FALSE(weight);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsPlaying());
  // Having no parent is what lets the effect survive the weight's destruction.
  EXPECT_EQ(effect->GetObject().Parent(), nullptr);
  EXPECT_NEAR(effect->GetTransform().Position().y, diedAt.y, 0.2f);
  Step(5);
  EXPECT_GT(effect->ParticleCount(), 0);
}

TEST_F(WeightTest, AWeightThatIsNotTheTargetPassesEveryGoalUntouched) {
  // Each weight falls on its own column: "a" towards the cup, "b" towards the death object, "c"
  // towards the death zone. One empty signal list then covers all three goals at once.
  LoadObjects(WeightJson("a", -3, 0, false) + ", " + WeightJson("b", 0, 0, false) + ", " +
              WeightJson("c", 3, 0, false) +
              R"(, {"template": "assets/templates/finish_cup.json", "position": [-3, -3]},
                  {"template": "assets/templates/death_object.json", "position": [0, -2]},
                  {"template": "assets/templates/death_zone.json", "position": [3, -2]})");
  Step(90);
  EXPECT_TRUE(Recorder().heard.empty());
  EXPECT_EQ(summary->SceneOutcome(), "");
  EXPECT_TRUE(Find("b")->IsAlive());
  EXPECT_TRUE(BodyOf("a").Simulated());
}

}  // namespace
}  // namespace rf::test
