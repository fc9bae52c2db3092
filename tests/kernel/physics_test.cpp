/*
 * Runs the physics through the whole engine: fixed steps, interpolated poses, triggers,
 * collisions, layers, joints and circle casts. Ball and Box build the objects, frames move time
 * on, and results are read from transforms, from a body's own position or from a ContactProbe. A
 * probe hears only the callbacks of the object it sits on, so a test that checks both sides adds
 * two. Frames last 1/60 s and physics steps 0.02 s unless a test says otherwise, so 60 frames make
 * 50 steps, and the expected counts follow from that.
 */
#include <string>
#include <vector>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Counts the contact callbacks its object receives, by other collider name.
class ContactProbe : public Behaviour {
  RF_CLASS(ContactProbe, Behaviour)

 public:
  // Repeats are kept, so the size of a list is the number of callbacks and not of different
  // colliders.
  std::vector<std::string> begins, stays, collisions;
  int physicsSteps = 0;

 protected:
  void OnTriggerBegin(Collider& other) override { begins.push_back(other.GetObject().Name()); }
  void OnTriggerStay(Collider& other) override { stays.push_back(other.GetObject().Name()); }
  // The collision carries the other side's collider: the floor's probe lists "ball" and the ball's
  // lists "floor".
  void OnCollisionBegin(const Collision& c) override { collisions.push_back(c.collider->GetObject().Name()); }
  void OnPhysicsStep() override { ++physicsSteps; }
};
RF_DEFINE_CLASS(ContactProbe, "ContactProbe") {}

class PhysicsTest : public EngineFixture {
 protected:
  SceneObject* Ball(const std::string& name, Vector2 at, float radius = 0.5f, int layer = 0) {
    SceneObject* o = engine->CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition({at, 0});
    o->AddComponent<Body>();
    o->AddComponent<CircleCollider>()->SetRadius(radius);
    return o;
  }
  // A box gets no Body, so it stays where it is put and can serve as a floor or a zone.
  SceneObject* Box(const std::string& name, Vector2 at, Vector2 size, bool trigger, int layer = 0) {
    SceneObject* o = engine->CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition({at, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return o;
  }
};

TEST_F(PhysicsTest, ABodyFallsAndWritesItsPoseToTheTransform) {
  SceneObject* ball = Ball("ball", {0, 5});
  Step(60);  // one second: about half of g
  float y = ball->GetTransform().Position().y;
  // The formula gives a fall of 4.905, so y is near 0.095. The tolerance leaves room for the fixed
  // steps, which only approximate it, and for a pose shown between two of them.
  EXPECT_NEAR(y, 5 - 0.5f * 9.81f, 0.25f);
}

TEST_F(PhysicsTest, PhysicsStepsRunOnAFixedStepOfScaledTime) {
  SceneObject* o = Ball("ball", {0, 0});
  auto* probe = o->AddComponent<ContactProbe>();
  Step(1);  // first frame: the probe's first-frame step, no physics yet for it
  probe->physicsSteps = 0;
  Step(60);
  // One second of frames holds 50 steps of 0.02 s. At half the time scale the same frames hold
  // half a second, hence 25.
  EXPECT_EQ(probe->physicsSteps, 50);
  engine->GetTime().SetTimeScale(0.5f);
  probe->physicsSteps = 0;
  Step(60);
  EXPECT_EQ(probe->physicsSteps, 25);
}

// Drawn between physics steps at the pose interpolated between the last two: smooth at
// 60 and at 120 frames a second, and the simulation itself is the same at both rates.
TEST_F(PhysicsTest, AFallingBodyIsShownSmoothlyAtAnyFrameRateAndSimulatedTheSame) {
  std::vector<Vector2> simulated;
  for (int hz : {60, 120}) {
    SCOPED_TRACE(std::to_string(hz) + " Hz");
    // A new engine for each rate, so both runs start from the same state with no time left over.
    MakeEngine();
    SceneObject* ball = Ball("ball", {0, 0});
    std::vector<float> moves;
    Vector3 last = ball->GetTransform().Position();
    for (int frame = 0; frame < hz; ++frame) {  // one second
      engine->Frame(1.0f / static_cast<float>(hz));
      Vector3 now = ball->GetTransform().Position();
      // The first frame's move is left out, so moves[i] belongs to frame i + 1, the number used in
      // the messages.
      if (frame > 0) moves.push_back(glm::length(now - last));
      last = now;
    }
    for (size_t i = 1; i < moves.size(); ++i) {
      // At 120 Hz there are more frames than the 50 physics steps, so without interpolation many
      // frames would repeat the pose before.
      ASSERT_GT(moves[i], 1e-5f) << "frame " << i + 1 << " shows the ball where the last one did";
      // The first fifth is skipped for the ratio only; the check above, that the ball moves at
      // all, still covers it.
      if (i < moves.size() / 5) continue;  // from rest, each move is still many times the first
      float ratio = moves[i] / moves[i - 1];
      ASSERT_GT(ratio, 0.7f) << "frame " << i + 1;
      ASSERT_LT(ratio, 1.5f) << "frame " << i + 1;
    }
    // Taken from the body, since the transform holds the interpolated pose, which may differ
    // between the two rates.
    simulated.push_back(ball->GetComponent<Body>()->Position());
  }
  EXPECT_EQ(simulated[0], simulated[1]) << "fifty steps of 0.02 s either way";
}

TEST_F(PhysicsTest, TriggersReportBeginOnceAndStayEveryPhysicsStep) {
  SceneObject* zone = Box("zone", {0, 0}, {4, 4}, true);
  auto* probe = zone->AddComponent<ContactProbe>();
  SceneObject* ball = Ball("ball", {0, 0});
  // Without gravity the ball stays inside the zone, so each physics step must report a stay.
  ball->GetComponent<Body>()->SetGravityScale(0);
  auto* ballProbe = ball->AddComponent<ContactProbe>();
  Step(1);
  // Stays from the first frame are dropped, so that the 30 frames below account for the whole
  // count: 0.5 s / 0.02 s is 25.
  probe->stays.clear();
  Step(30);  // 25 physics steps
  EXPECT_EQ(probe->begins, std::vector<std::string>{"ball"});
  EXPECT_EQ(ballProbe->begins, std::vector<std::string>{"zone"});
  EXPECT_EQ(probe->stays.size(), 25u);
  EXPECT_TRUE(probe->collisions.empty());

  ball->GetTransform().SetPosition({10, 0, 0});  // moving the transform moves the body
  // A few frames for the move to reach the physics and the contact to end, before the number of
  // stays is taken as the baseline.
  Step(5);
  size_t stays = probe->stays.size();
  Step(10);
  EXPECT_EQ(probe->stays.size(), stays) << "no stay once the ball has left";
  EXPECT_EQ(probe->begins.size(), 1u);
}

TEST_F(PhysicsTest, SolidBodiesReportCollisionBeginToBothSides) {
  SceneObject* floor = Box("floor", {0, -2}, {10, 1}, false);
  auto* floorProbe = floor->AddComponent<ContactProbe>();
  SceneObject* ball = Ball("ball", {0, 0});
  auto* ballProbe = ball->AddComponent<ContactProbe>();
  Step(120);
  // One entry after two seconds: lying on the floor does not report the collision again.
  EXPECT_EQ(floorProbe->collisions, std::vector<std::string>{"ball"});
  EXPECT_EQ(ballProbe->collisions, std::vector<std::string>{"floor"});
  // The floor's top is at -2 + 0.5 = -1.5, and the ball's radius of 0.5 puts its centre at -1.
  EXPECT_NEAR(ball->GetTransform().Position().y, -1.0f, 0.05f) << "the ball rests on the floor";
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThrough) {
  engine->Physics().SetLayerCollision(0, 3, false);
  Box("floor", {0, -2}, {10, 1}, false, 3);
  SceneObject* ball = Ball("ball", {0, 0});
  Step(120);
  // Two seconds of free fall take the ball almost 20 units down, so -5 is far below the floor and
  // well within reach.
  EXPECT_LT(ball->GetTransform().Position().y, -5.0f);
}

TEST_F(PhysicsTest, AnObjectMovedToAnotherLayerMeetsWhatThatLayerMeets) {
  engine->Physics().SetLayerCollision(0, 3, false);
  SceneObject* floor = Box("floor", {0, -2}, {10, 1}, false);
  SceneObject* ball = Ball("ball", {0, 0});
  // The layer rule has to be applied again to a collider that already exists, or the ball would
  // land on the floor as before.
  floor->SetLayer(3);  // after its collider was made
  Step(120);
  EXPECT_LT(ball->GetTransform().Position().y, -5.0f);
}

TEST_F(PhysicsTest, AChainOfDistanceJointsHoldsAWeight) {
  SceneObject* hook = engine->CreateObject("hook");
  hook->GetTransform().SetPosition({0, 5, 0});
  // A static body is not moved by the load, so the whole chain hangs from a fixed point.
  hook->AddComponent<Body>()->SetType(BodyType::Static);
  Body* previous = hook->GetComponent<Body>();
  const int links = 7;
  const float spacing = 0.3f;
  // Eight passes: seven links and then the weight, which ends up 8 * 0.3 = 2.4 below the hook, at
  // y = 2.6.
  for (int i = 1; i <= links + 1; ++i) {
    bool weight = i == links + 1;
    SceneObject* link = engine->CreateObject(weight ? "weight" : "link");
    link->GetTransform().SetPosition({0, 5 - spacing * static_cast<float>(i), 0});
    auto* body = link->AddComponent<Body>();
    // The weight is twenty times as heavy as a link, which is a hard load for a chain of light
    // bodies to hold without stretching.
    body->SetMass(weight ? 1.0f : 0.05f);
    link->AddComponent<CircleCollider>()->SetRadius(weight ? 0.3f : 0.05f);
    auto* joint = link->AddComponent<DistanceJoint>();
    // No distance is set by hand. The joint takes it from where the two bodies are, so each link
    // must be in place before it is connected.
    joint->SetConnectedBody(previous);
    EXPECT_NEAR(joint->Distance(), spacing, 1e-4f) << "the distance comes from the anchors";
    // The next body hangs from this one. After the loop it is the weight's body, which is how the
    // weight is found again.
    previous = body;
  }
  SceneObject* weight = &previous->GetObject();
  Step(300);
  float expected = 5 - spacing * (links + 1);
  EXPECT_NEAR(weight->GetTransform().Position().y, expected, 0.05f) << "the chain neither breaks nor stretches";
  EXPECT_NEAR(weight->GetTransform().Position().x, 0.0f, 0.05f);

  // Destroying one joint drops the weight.
  engine->Destroy(weight->GetComponent<DistanceJoint>());
  // A second of free fall is almost 5 units, so a drop of more than 2 shows that nothing holds the
  // weight any longer.
  Step(60);
  EXPECT_LT(weight->GetTransform().Position().y, expected - 2.0f);
}

TEST_F(PhysicsTest, CircleCastHonoursTheLayerMaskAndReportsNearestFirst) {
  // Made in another order than they are met along the cast, so the order of the hits must come
  // from their distance.
  Box("near", {2, 0}, {1, 1}, false, 2);
  Box("far", {5, 0}, {1, 1}, false, 0);
  Box("trigger", {1, 0}, {0.5f, 0.5f}, true, 0);
  auto& physics = engine->Physics();

  auto all = physics.CircleCastAll({0, 0}, 0.1f, {1, 0}, 10);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->GetObject().Name(), "trigger");
  EXPECT_EQ(all[1].collider->GetObject().Name(), "near");
  // The box's near face is at 2 - 0.5 = 1.5, and a circle of radius 0.1 touches it when its centre
  // is at 1.4. The distance is that of the centre.
  EXPECT_NEAR(all[1].distance, 1.4f, 0.02f);

  uint32_t withoutLayer2 = PhysicsWorld::AllLayers() & ~(1u << 2);
  // This setting belongs to the world and stays for the casts that follow. It removes "trigger"
  // while the mask removes "near", so "far" is the first hit left.
  physics.SetQueriesHitTriggers(false);
  auto hit = physics.CircleCast({0, 0}, 0.1f, {1, 0}, 10, withoutLayer2);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetObject().Name(), "far");

  // At height 3 the circle passes well above the boxes, whose tops are at 0.5 or lower, and the
  // result is empty.
  EXPECT_FALSE(physics.CircleCast({0, 3}, 0.1f, {1, 0}, 10));
  // The direction is zero as well, so a cast that normalised it without care would go wrong here.
  // "near" is found again because no mask is given.
  auto overlap = physics.CircleCast({2, 0}, 0.1f, {0, 0}, 0);
  ASSERT_TRUE(overlap) << "a cast of length zero finds what it starts inside";
  EXPECT_EQ(overlap->collider->GetObject().Name(), "near");
}

// A caller's list, reused from cast to cast, holds the last cast's hits alone.
TEST_F(PhysicsTest, ACastIntoAReusedListHoldsOnlyItsOwnHits) {
  Box("near", {2, 0}, {1, 1}, false, 0);
  Box("above", {2, 3}, {1, 1}, false, 0);
  auto& physics = engine->Physics();
  std::vector<CastHit> hits;
  physics.CircleCastAll({0, 0}, 0.1f, {1, 0}, 10, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider->GetObject().Name(), "near");
  // At this height only "above" is in the way. A list that was added to rather than replaced would
  // hold two hits.
  physics.CircleCastAll({0, 3}, 0.1f, {1, 0}, 10, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider->GetObject().Name(), "above");
  // Nothing is hit here, and the list must still be emptied, or the caller would take the last
  // cast's hit for this one's.
  physics.CircleCastAll({0, 6}, 0.1f, {1, 0}, 10, hits);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace rf::test
