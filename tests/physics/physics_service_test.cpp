/*
 * Drives a PhysicsService through its public calls: bodies and shapes are made, the world is
 * stepped, and positions, handles, contacts and casts are read back. Contacts flow one way: a step
 * collects begins, the test takes them and may enter them as overlaps, and the end of a pair
 * removes its overlap, whether a step or a destroyed shape causes it. Handles must stop working
 * once their object is gone. The last test checks shape descriptions before any are handed to
 * Box2D.
 */
#include "physics/physics_service.h"

#include <gtest/gtest.h>

namespace rf::test {
namespace {

// Seconds a step, so the 60 steps used below cover 1.2 s, time for a ball to drop one unit and
// come to rest.
constexpr float kStep = 0.02f;

class PhysicsServiceTest : public ::testing::Test {
 protected:
  // A circle of radius 0.5, so a ball at rest has its centre half a unit above what carries it.
  // Only a dynamic ball is given a mass, after its circle is attached.
  BodyId Ball(Vector2 at, uint64_t owner, int layer = 0, BodyKind kind = BodyKind::Dynamic) {
    BodyId body = physics.CreateBody({kind, at, 0});
    ShapeDesc shape;
    shape.kind = ShapeKind::Circle;
    shape.radius = 0.5f;
    shape.owner = owner;
    shape.layer = layer;
    physics.CreateShape(body, shape);
    if (kind == BodyKind::Dynamic) physics.SetDynamicMass(body, 1);
    return body;
  }
  // Returns the shape and not its body, because tests relayer or destroy the shape itself. Sizes
  // are halves: {5, 0.5} at y = -2 puts the top face at -1.5.
  ShapeId Box(Vector2 at, Vector2 half, uint64_t owner, bool sensor = false, int layer = 0) {
    BodyId body = physics.CreateBody({BodyKind::Static, at, 0});
    ShapeDesc shape;
    shape.halfSize = half;
    shape.owner = owner;
    shape.sensor = sensor;
    shape.layer = layer;
    return physics.CreateShape(body, shape);
  }
  void Step(int steps) {
    for (int i = 0; i < steps; ++i) physics.Step(kStep, 8, 3);
  }
  // Taking empties the log, so each call gives just the begins gathered since the last one.
  std::vector<ContactRecord> Begins() {
    std::vector<ContactRecord> begins;
    physics.Contacts().TakeBegins(begins);
    return begins;
  }

  PhysicsService physics;
};

TEST_F(PhysicsServiceTest, AStepHandsBackItsContactsAsRecordsNamingTheOwners) {
  Box({0, -2}, {5, 0.5f}, 20);
  BodyId ball = Ball({0, 0}, 10);
  std::vector<ContactRecord> all;
  // Begins are taken after every step and gathered, so the single record expected below also shows
  // that a resting ball does not begin its contact again.
  for (int i = 0; i < 60; ++i) {
    Step(1);
    for (const ContactRecord& r : Begins()) all.push_back(r);
  }
  ASSERT_EQ(all.size(), 1u);
  const ContactRecord& r = all[0];
  EXPECT_FALSE(r.trigger);
  // The order of the two owners in a record is not relied on, so the smaller and the larger are
  // compared.
  EXPECT_EQ(std::min(r.ownerA, r.ownerB), 10u);
  EXPECT_EQ(std::max(r.ownerA, r.ownerB), 20u);
  EXPECT_TRUE(physics.HasShape(r.shapeA) && physics.HasShape(r.shapeB));
  EXPECT_NEAR(r.point.y, -1.5f, 0.05f) << "on the box's top";
  // The normal points from a to b; b moves into a, against it.
  EXPECT_LT(glm::dot(r.normal, r.relativeVelocity), 0);
  EXPECT_NEAR(physics.Position(ball).y, -1.0f, 0.05f) << "the ball rests on the box";
}

TEST_F(PhysicsServiceTest, ATriggerPairOverlapsUntilItEnds) {
  Box({0, 0}, {2, 2}, 1, true);
  BodyId ball = Ball({0, 0}, 2);
  // Without gravity the ball stays inside the zone until SetPose moves it out.
  physics.SetGravityScale(ball, 0);
  Step(1);
  std::vector<ContactRecord> begins = Begins();
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_TRUE(begins[0].trigger);
  // The test enters the overlap itself from the begin record; the step that finds the pair parted
  // then has to take it out.
  physics.Contacts().AddOverlap(begins[0]);
  ASSERT_EQ(physics.Contacts().Overlaps().size(), 1u);

  physics.SetPose(ball, {10, 0}, 0);
  Step(1);
  EXPECT_TRUE(Begins().empty());
  EXPECT_TRUE(physics.Contacts().Overlaps().empty()) << "the pair's end takes its overlap";
}

TEST_F(PhysicsServiceTest, AShapesEndIsToldWhenItGoesOutsideAStep) {
  ShapeId zone = Box({0, 0}, {2, 2}, 1, true);
  BodyId ball = Ball({0, 0}, 2);
  Step(1);
  physics.Contacts().AddOverlap(Begins().at(0));
  // No step follows, so destroying the shape must itself end the pair. The ball's body is
  // untouched by it.
  physics.DestroyShape(zone);
  EXPECT_TRUE(physics.Contacts().Overlaps().empty());
  EXPECT_FALSE(physics.HasShape(zone));
  EXPECT_TRUE(physics.HasBody(ball));
}

TEST_F(PhysicsServiceTest, ADestroyedBodyTakesItsShapesAndJointsHandlesAlong) {
  BodyId a = Ball({0, 0}, 1);
  BodyId b = Ball({0, 3}, 2);
  ShapeDesc extra;
  extra.owner = 3;
  ShapeId shape = physics.CreateShape(a, extra);
  JointId joint = physics.CreateDistanceJoint({a, b, {0, 0}, {0, 0}, false});
  ASSERT_TRUE(physics.HasJoint(joint));
  // The joint also hangs on b, which lives on: losing either end is enough to end a joint.
  physics.DestroyBody(a);
  EXPECT_FALSE(physics.HasBody(a));
  EXPECT_FALSE(physics.HasShape(shape));
  EXPECT_FALSE(physics.HasJoint(joint));
  // What takes the freed slots later is not reached through the old handles.
  BodyId c = Ball({5, 0}, 4);
  physics.CreateShape(c, extra);
  EXPECT_FALSE(physics.HasBody(a));
  EXPECT_FALSE(physics.HasShape(shape));
  physics.DestroyBody(a);  // harmless
  // If the old handle still reached the slot, c could now be gone or moved to (1, 1); the checks
  // below watch for both.
  physics.SetPose(a, {1, 1}, 0);
  EXPECT_TRUE(physics.HasBody(c));
  EXPECT_EQ(physics.Position(c), Vector2(5, 0));
  EXPECT_EQ(physics.JointCount(), 0u);
}

TEST_F(PhysicsServiceTest, AJointToItsOwnBodyIsRefused) {
  BodyId a = Ball({0, 0}, 1);
  // A refused joint comes back as a handle that tests false. The second call refuses too, since
  // its other end is the empty handle.
  EXPECT_FALSE(physics.CreateDistanceJoint({a, a, {0, 0}, {1, 0}, false}));
  EXPECT_FALSE(physics.CreateDistanceJoint({a, BodyId{}, {0, 0}, {1, 0}, false}));
}

TEST_F(PhysicsServiceTest, AShapesLayerChangedAfterItWasMadeDecidesWhatItMeets) {
  // Layers 0 and 3 pass through each other, so the ball would fall past a floor still filtered by
  // the layer it was made with.
  physics.SetLayerCollision(0, 3, false);
  ShapeId floor = Box({0, -2}, {5, 0.5f}, 1, false, 3);
  BodyId ball = Ball({0, 0}, 2);
  physics.SetLayer(floor, 0);
  Step(60);
  EXPECT_NEAR(physics.Position(ball).y, -1.0f, 0.05f) << "caught on the floor's new layer";

  // The ball is already resting on the floor, so a contact that exists has to be dropped as well
  // as new ones refused.
  physics.SetLayerCollision(0, 0, false);  // the pair is filtered again at once
  Step(60);
  EXPECT_LT(physics.Position(ball).y, -5.0f);
}

TEST_F(PhysicsServiceTest, CastsReportNearestFirstTiesByOwnerWithinTheMaskAndSensorsOnlyWhenAsked) {
  // Owners do not rise with distance, so a list sorted by owner would fail. The near faces stand
  // at x = 2.5, 5.5, 7.5 and 8.5, all within the cast's length of 12.
  Box({3, 0}, {0.5f, 0.5f}, 7);
  Box({6, 0}, {0.5f, 0.5f}, 2);
  Box({8, 0}, {0.5f, 0.5f}, 1, false, 4);
  Box({9, 0}, {0.5f, 0.5f}, 3, true);
  struct Case {
    uint32_t mask;
    bool sensors;
    std::vector<uint64_t> owners;
  };
  // A mask holds one bit a layer: ~(1u << 4) leaves out owner 1, the box on layer 4, and 1u << 4
  // leaves only that one.
  const Case cases[] = {
      {0xffffffffu, true, {7, 2, 1, 3}},
      {0xffffffffu, false, {7, 2, 1}},
      {~(1u << 4), true, {7, 2, 3}},
      {1u << 4, true, {1}},
  };
  std::vector<ShapeHit> hits;
  for (const Case& c : cases) {
    // The same vector serves each cast, so the call must replace the old hits and not append to
    // them.
    physics.CircleCastAll({0, 0}, 0.2f, {1, 0}, 12, c.mask, c.sensors, hits);
    std::vector<uint64_t> owners;
    for (const ShapeHit& h : hits) owners.push_back(h.owner);
    EXPECT_EQ(owners, c.owners) << "mask " << c.mask << " sensors " << c.sensors;
  }
  // A cast of no length finds what it starts in, all at fraction 0: the lower owner first.
  Box({20, 0}, {0.5f, 0.5f}, 9);
  // Made after owner 9 but expected before it, so creation order cannot pass for the tie rule. Its
  // span in y, -0.3 to 0.7, still holds the start of the cast.
  Box({20, 0.2f}, {0.5f, 0.5f}, 8);
  physics.CircleCastAll({20, 0}, 0.1f, {0, 0}, 0, 0xffffffffu, true, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].owner, 8u);
  EXPECT_EQ(hits[1].owner, 9u);
  EXPECT_EQ(hits[0].fraction, 0);
}

TEST_F(PhysicsServiceTest, ShapesBox2DCannotTakeAreNamedBeforeTheyReachIt) {
  auto polygon = [](std::vector<Vector2> points) {
    ShapeDesc s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points);
    return s;
  };
  ShapeDesc far;
  // Twice the allowed reach of 100000 units.
  far.center = {2e5f, 0};
  ShapeDesc fine;
  struct Case {
    const char* what;
    ShapeDesc shape;
    std::string problem;
  };
  // A point count in range is not enough: points on one line, or only 0.001 apart, span no usable
  // area and are named as such.
  const Case cases[] = {
      {"two points", polygon({{0, 0}, {1, 0}}), "needs 3 to 8 points"},
      {"a line", polygon({{0, 0}, {1, 0}, {2, 0}}), "has points that make no area"},
      {"welded points", polygon({{0, 0}, {0.001f, 0}, {0, 0.001f}}), "has points that make no area"},
      {"beyond the reach", far, "reaches beyond 100000 units from its body"},
      {"a plain box", fine, ""},
      {"a triangle", polygon({{0, 0}, {1, 0}, {0, 1}}), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PhysicsService::ShapeProblem(c.shape), c.problem) << c.what;

  BodyId body = physics.CreateBody({BodyKind::Dynamic, {0, 0}, 0});
  ShapeDesc speck;
  speck.kind = ShapeKind::Circle;
  speck.radius = 0.001f;
  // 50000 units is half the allowed reach, so distance alone is not the complaint: it is the
  // distance set against a radius of 0.001. The plain box on the same body passes.
  speck.center = {5e4f, 0};
  EXPECT_EQ(physics.MassProblem(body, speck), "sits too far from its body for its size");
  EXPECT_EQ(physics.MassProblem(body, fine), "");
}

}  // namespace
}  // namespace rf::test
