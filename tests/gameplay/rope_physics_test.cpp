// The rope's feel with the game's physics settings and the shipped link template: no
// visible stretch and no jitter with a weight on three ropes, nor while it swings on one.
#include "gameplay/rope.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"

namespace rf::test {
namespace {

constexpr float kPixelsPerUnit = 60;  // 960 px over 16 world units

class RopePhysicsTest : public GameplayFixture {
 protected:
  void SetUp() override {
    GameplayFixture::SetUp();
    LoadObjects(RopeJson("Left", -3, 4, 15) + ", " + RopeJson("Middle", 0, 4.5f, 13) + ", " +
                RopeJson("Right", 3, 4, 15) + ", " + WeightJson("weight", 0, 0));
    Step(1);
    for (const char* name : {"Left", "Middle", "Right"}) ropes.push_back(Find(name)->GetComponent<Rope>());
    weight = Find("weight");
  }

  static float Extension(const DistanceJoint& joint) {
    return std::max(0.0f, glm::length(joint.WorldAnchor() - joint.WorldConnectedAnchor()) - joint.Distance());
  }
  // How much longer the rope is than its links allow, hook to weight, in world units.
  float Stretch(const Rope& rope) const {
    float total = 0;
    for (const auto& link : rope.ConnectedLinks()) total += Extension(*link);
    for (DistanceJoint* joint : weight->GetComponents<DistanceJoint>()) {
      if (joint->ConnectedBody() == rope.ConnectedLinks().back()->GetComponent<Body>()) total += Extension(*joint);
    }
    return total;
  }

  std::vector<Rope*> ropes;
  SceneObject* weight = nullptr;
};

TEST_F(RopePhysicsTest, AWeightOnThreeRopesHangsStillWithoutStretchingThem) {
  Step(180);
  Body& body = *weight->GetComponent<Body>();
  const float restY = body.Position().y;
  float worst = 0, jerk = 0, wander = 0;
  Vector2 velocity = body.Velocity();
  for (int frame = 0; frame < 60; ++frame) {
    Step(1);
    for (Rope* rope : ropes) worst = std::max(worst, Stretch(*rope));
    jerk = std::max(jerk, glm::length(body.Velocity() - velocity));
    wander = std::max(wander, std::abs(body.Position().y - restY));
    velocity = body.Velocity();
  }
  EXPECT_LT(worst * kPixelsPerUnit, 1.0f);   // under a pixel
  EXPECT_LT(jerk, 0.05f);                    // m/s from one frame to the next: no trembling
  EXPECT_LT(wander * kPixelsPerUnit, 2.0f);  // and no bobbing
}

TEST_F(RopePhysicsTest, AWeightSwingingOnOneRopeStretchesItByUnderTwoPixels) {
  Step(180);
  auto joints = weight->GetComponents<DistanceJoint>();
  ASSERT_EQ(joints.size(), 3u);
  engine->Destroy(joints[1]);
  engine->Destroy(joints[2]);
  float worst = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Step(1);
    worst = std::max(worst, Stretch(*ropes[0]));
  }
  EXPECT_LT(worst * kPixelsPerUnit, 2.0f);
  EXPECT_LT(weight->GetTransform().Position().x, -0.5f);  // it did swing towards the left hook
}

}  // namespace
}  // namespace rf::test
