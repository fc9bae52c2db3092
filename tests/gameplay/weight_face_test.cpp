// The target weight's face: its mood where it hangs, falls, nears a hazard, wins and
// loses; its eyes on the blade; upright while the ball turns; a squash on landing; and
// no face on a weight that does not count.
#include "gameplay/weight_face.h"

#include "gameplay/weight.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"

namespace rf::test {
namespace {

using Mood = WeightFace::Mood;

class WeightFaceTest : public GameplayFixture {
 protected:
  WeightFace& Face() { return *Find("weight")->GetComponent<WeightFace>(); }
  Transform& Look() { return Find("Look")->GetTransform(); }
  static std::string Floor(float y) {
    return R"({"name": "Floor", "position": [0, )" + Num(y) +
           R"(], "components": [{"type": "BoxCollider", "fields": {"_size": [8, 0.4]}}]})";
  }
};

TEST_F(WeightFaceTest, ItsMoodFollowsWhatHappensToIt) {
  struct Case {
    const char* name;
    std::string objects;
    int frames;
    Mood mood;
  };
  const std::string rope = RopeJson("Rope", 0, 4, 8) + ", ";
  const std::vector<Case> cases = {
      {"hanging from a rope", rope + WeightJson("weight", 0, 1), 30, Mood::Calm},
      {"falling free", WeightJson("weight", 0, 6), 30, Mood::Worried},
      {"hanging beside spikes",
       rope + WeightJson("weight", 0, 1) +
           R"(, {"template": "assets/templates/death_object.json", "position": [1.4, 1]})",
       30, Mood::Worried},
      {"in the cup",
       WeightJson("weight", 0, -1) + R"(, {"template": "assets/templates/finish_cup.json", "position": [0, -4]})", 150,
       Mood::Happy},
      {"in the wrong cup",
       WeightJson("weight", 0, -1) + R"(, {"template": "assets/templates/finish_cup_wrong.json", "position": [0, -4]})",
       150, Mood::Sad},
  };
  for (const Case& c : cases) {
    LoadObjects(c.objects);
    Step(c.frames);
    EXPECT_EQ(Face().Expression(), c.mood) << c.name;
    EXPECT_EQ(Find("Open mouth")->ActiveSelf(), c.mood == Mood::Worried) << c.name;
    EXPECT_EQ(Find("Tear")->ActiveSelf(), c.mood == Mood::Sad) << c.name;
  }
}

TEST_F(WeightFaceTest, ItsEyesFollowTheBladeWhileThePlayerSwipes) {
  LoadObjects(RopeJson("Rope", 0, 4, 8) + ", " + WeightJson("weight", 0, 1));
  Step(2);
  const Vector3 blade{3, -2, 0};
  engine->GetInput().Press(ScreenOf(blade));
  Step(10);
  Vector3 target;
  ASSERT_TRUE(Face().LooksAt(target));
  EXPECT_NEAR(target.x, blade.x, 0.02f);
  EXPECT_NEAR(target.y, blade.y, 0.02f);
  // Both pupils sit towards the blade: right and down.
  const Vector3 pupil = Find("Pupil")->GetTransform().LocalPosition();
  EXPECT_GT(pupil.x, 0.01f);
  EXPECT_LT(pupil.y, -0.01f);
  engine->GetInput().Release(ScreenOf(blade));
  Step(10);
  // No cup here to eye: it looks ahead again.
  EXPECT_FALSE(Face().LooksAt(target));
}

TEST_F(WeightFaceTest, TheFaceStaysUprightAndTheBallSquashesOnLanding) {
  LoadObjects(WeightJson("weight", 0, 0) + ", " + Floor(-4));
  Step(1);
  Find("weight")->GetComponent<Body>()->SetAngularVelocity(400);
  float widest = 1;
  for (int i = 0; i < 90; ++i) {
    Step(1);
    EXPECT_NEAR(Look().Angle(), 0.0f, 1e-3f);
    widest = std::max(widest, Look().LocalScale().x);
  }
  EXPECT_GT(widest, 1.05f) << "no squash when it hit the floor";
  Step(60);
  EXPECT_FLOAT_EQ(Look().LocalScale().x, 1.0f) << "back to round";
  // The body itself is never scaled.
  EXPECT_EQ(Find("weight")->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(WeightFaceTest, AWeightThatDoesNotCountShowsNoFace) {
  LoadObjects(RopeJson("Rope", 0, 4, 8) + R"(, {"template": "assets/templates/weight.json", "id": "weight",
      "name": "weight", "position": [0, 1], "overrides": {"Weight": {"_isTargetWeight": false}}})");
  Step(2);
  EXPECT_FALSE(Find("Face")->ActiveSelf());
}

}  // namespace
}  // namespace rf::test
