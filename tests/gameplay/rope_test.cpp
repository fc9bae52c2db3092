// Ropes: where links are generated, what each polyline draws after cuts, the waiting
// trigger rope, the fades and the safe outcomes of bad level data.
#include <gmock/gmock.h>

#include "gameplay/default_rope.h"
#include "gameplay/link.h"
#include "gameplay/rope_on_trigger.h"
#include "gameplay/weight.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/line_renderer.h"

namespace rf::test {
namespace {

constexpr float kTolerance = 1e-4f;

class RopeTest : public GameplayFixture {
 protected:
  Rope& RopeNamed(const std::string& name) { return *Find(name)->GetComponent<Rope>(); }

  // Member 0 is the hook, member i the i-th link from the hook.
  Vector3 MemberPosition(Rope& rope, int member) {
    Vector3 p = member == 0 ? Find(rope.GetObject().Name())->GetTransform().GetChild(0)->Position()
                            : rope.ConnectedLinks()[static_cast<size_t>(member - 1)]->GetTransform().Position();
    return {p.x, p.y, -1};
  }

  // Each segment's line holds two points per member, both on the member at z = -1.
  void ExpectSegments(Rope& rope, const std::vector<std::vector<int>>& members) {
    ASSERT_EQ(rope.LineRenderers().size(), members.size());
    for (size_t k = 0; k < members.size(); ++k) {
      const auto& points = rope.LineRenderers()[k]->Positions();
      ASSERT_EQ(points.size(), members[k].size() * 2) << "segment " << k;
      for (size_t i = 0; i < members[k].size(); ++i) {
        Vector3 expected = MemberPosition(rope, members[k][i]);
        for (size_t twice = 0; twice < 2; ++twice) {
          EXPECT_NEAR(points[2 * i + twice].x, expected.x, kTolerance) << "segment " << k << " member " << i;
          EXPECT_NEAR(points[2 * i + twice].y, expected.y, kTolerance) << "segment " << k << " member " << i;
          EXPECT_EQ(points[2 * i + twice].z, -1.0f);
        }
      }
    }
  }
};

TEST_F(RopeTest, StraightDropPlacesLinksOneSpacingApartAndHooksTheWeightToTheLowest) {
  LoadObjects(RopeJson("Rope", 0, 5, 7) + ", " + WeightJson("weight", 0, -2));
  Step(1);  // the rope generates at its first frame; no physics step has run yet

  Rope& rope = RopeNamed("Rope");
  ASSERT_EQ(rope.ConnectedLinks().size(), 7u);
  for (int i = 0; i < 7; ++i) {
    Vector3 p = rope.ConnectedLinks()[static_cast<size_t>(i)]->GetTransform().Position();
    EXPECT_NEAR(p.x, 0, kTolerance) << "link " << i;
    EXPECT_NEAR(p.y, 5.0f - static_cast<float>(i), kTolerance) << "link " << i;
    EXPECT_EQ(rope.ConnectedLinks()[static_cast<size_t>(i)]->GetComponent<Link>()->Rope.Get(), &rope);
  }
  // Each link hangs from the one before it, the first from the hook.
  EXPECT_EQ(rope.ConnectedLinks()[0]->ConnectedBody(), Find("Hook")->GetComponent<Body>());
  for (size_t i = 1; i < 7; ++i) {
    EXPECT_EQ(rope.ConnectedLinks()[i]->ConnectedBody(), rope.ConnectedLinks()[i - 1]->GetComponent<Body>());
    EXPECT_FLOAT_EQ(rope.ConnectedLinks()[i]->GetComponent<Body>()->Mass(), 1.0f);
  }

  auto joints = Find("weight")->GetComponents<DistanceJoint>();
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->ConnectedBody(), rope.ConnectedLinks()[6]->GetComponent<Body>());
  EXPECT_FLOAT_EQ(joints[0]->Distance(), Weight::kJointDistance);
  EXPECT_EQ(joints[0]->Anchor(), Vector2(0, 0));
  EXPECT_FALSE(joints[0]->AutoConfigureDistance());
  EXPECT_FALSE(joints[0]->AutoConfigureConnectedAnchor());
  EXPECT_EQ(joints[0]->ConnectedAnchor(), Vector2(0, 0));  // on the lowest link's centre

  // Hanging, the weight stays one joint's length from that link.
  Step(60);
  Vector3 link = rope.ConnectedLinks()[6]->GetTransform().Position();
  Vector3 weight = Find("weight")->GetTransform().Position();
  EXPECT_NEAR(glm::distance(link, weight), Weight::kJointDistance, 0.01f);
  EXPECT_LT(weight.y, link.y);
}

TEST_F(RopeTest, TheLinksMassOfTheLevelIsEveryLinksMass) {
  LoadObjects(RopeJson("Rope", 0, 5, 3, "weight", R"(, "_linksMass": 2.5)") + ", " + WeightJson("weight", 0, 2));
  Step(1);
  for (const auto& link : RopeNamed("Rope").ConnectedLinks()) EXPECT_FLOAT_EQ(link->GetComponent<Body>()->Mass(), 2.5f);
}

struct CutCase {
  const char* name;
  std::vector<int> cut;  // links counted from 1 at the hook
  std::vector<std::vector<int>> segments;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class RopeSegmentTest : public RopeTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(RopeSegmentTest, EachUnbrokenRunIsOnePolylineAndDeadLinksSplitThem) {
  LoadObjects(RopeJson("Rope", 0, 5, 5) + ", " + WeightJson("weight", 0, 3.8f));
  Step(2);
  Rope& rope = RopeNamed("Rope");
  ExpectSegments(rope, {{0, 1, 2, 3, 4, 5}});

  for (int link : GetParam().cut) engine->Destroy(&rope.ConnectedLinks()[static_cast<size_t>(link - 1)]->GetObject());
  Step(2);  // the cut takes effect at the end of the first frame; the second draws it
  ExpectSegments(rope, GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(Cuts, RopeSegmentTest,
                         ::testing::Values(CutCase{"First", {1}, {{0}, {2, 3, 4, 5}}},
                                           CutCase{"Middle", {3}, {{0, 1, 2}, {4, 5}}},
                                           CutCase{"Last", {5}, {{0, 1, 2, 3, 4}, {}}},
                                           CutCase{"TwoNeighbours", {2, 3}, {{0, 1}, {}, {4, 5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeTest, PolylinesUseTheRopesMaterialWidthAndRoundVertices) {
  LoadObjects(RopeJson("Rope", 0, 5, 3) + ", " + WeightJson("weight", 0, 4));
  Step(1);
  Rope& rope = RopeNamed("Rope");
  ASSERT_EQ(rope.LineRenderers().size(), 1u);
  LineRenderer& line = *rope.LineRenderers()[0];
  EXPECT_FLOAT_EQ(line.StartWidth(), Rope::kLineWidth);
  EXPECT_EQ(line.CornerVertices(), 90);
  EXPECT_EQ(line.CapVertices(), 90);
  ASSERT_TRUE(line.SharedMaterial());
  EXPECT_EQ(line.SharedMaterial()->GetColor(), Color::FromHex("#C8A26B"));
  // The polylines live at the scene root, outside the rope.
  EXPECT_EQ(line.GetObject().Parent(), nullptr);
}

TEST_F(RopeTest, DestroyAllRowLeavesOnlyTheHookAndLetsTheLinksFallFree) {
  LoadObjects(RopeJson("Rope", 0, 5, 4) + ", " + WeightJson("weight", 0, 4));
  Step(2);
  Rope& rope = RopeNamed("Rope");
  std::vector<SceneObject*> links;
  for (const auto& link : rope.ConnectedLinks()) links.push_back(&link->GetObject());

  rope.DestroyAllRow();
  rope.DestroyAllRow();  // a second call does nothing
  Step(2);
  ExpectSegments(rope, {{0}, {}, {}, {}, {}});
  for (SceneObject* link : links) {
    ASSERT_TRUE(link->IsAlive());  // only the joint goes
    EXPECT_NE(link->GetComponent<Body>(), nullptr);
  }
  // The links fade out over a second.
  Step(70);
  EXPECT_FLOAT_EQ(links[0]->GetComponent<SpriteRenderer>()->GetColor().a, 0.0f);
}

TEST_F(RopeTest, AFadeStartsOneSecondAfterTheCutOnTheLinesThatExistThen) {
  LoadObjects(RopeJson("Rope", 0, 5, 5) + ", " + WeightJson("weight", 0, 3.8f) + ", " +
              RopeJson("Other", 2, 5, 3, "weight"));
  Step(2);
  Rope& rope = RopeNamed("Rope");
  const MaterialRef shared = rope.LineRenderers()[0]->SharedMaterial();

  engine->Destroy(&rope.ConnectedLinks()[2]->GetObject());
  rope.DisableMaterial();
  Step(2);
  ASSERT_EQ(rope.LineRenderers().size(), 2u);
  Step(50);  // 0.87 s after the cut: nothing fades yet
  for (const auto& line : rope.LineRenderers()) EXPECT_FLOAT_EQ(line->DrawMaterial()->GetColor().a, 1.0f);

  // A second cut makes a third line after the first fade has begun.
  Step(20);
  engine->Destroy(&rope.ConnectedLinks()[4]->GetObject());
  rope.DisableMaterial();
  Step(2);
  ASSERT_EQ(rope.LineRenderers().size(), 3u);
  Step(50);  // the first fade is done; the second has not begun
  EXPECT_FLOAT_EQ(rope.LineRenderers()[0]->DrawMaterial()->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(rope.LineRenderers()[1]->DrawMaterial()->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(rope.LineRenderers()[2]->DrawMaterial()->GetColor().a, 1.0f);
  Step(75);
  EXPECT_FLOAT_EQ(rope.LineRenderers()[2]->DrawMaterial()->GetColor().a, 0.0f);
  // The shared material, and the other rope drawn with its own, stay opaque.
  EXPECT_FLOAT_EQ(shared->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(RopeNamed("Other").LineRenderers()[0]->DrawMaterial()->GetColor().a, 1.0f);
  // The rope's own sprites (its hook) fade with it.
  EXPECT_FLOAT_EQ(Find("Rope")->GetTransform().GetChild(0)->GetObject().GetComponent<SpriteRenderer>()->GetColor().a,
                  0.0f);
}

TEST_F(RopeTest, AWaitingTriggerRopeDrawsTwoPointsAtItsHook) {
  LoadObjects(R"({"template": "assets/templates/rope_on_trigger.json", "name": "Catcher", "position": [1, 3]}, )" +
              WeightJson("weight", -3, -5));
  Step(3);
  auto* rope = Find("Catcher")->GetComponent<RopeOnTrigger>();
  EXPECT_FALSE(rope->Generated());
  ASSERT_EQ(rope->LineRenderers().size(), 1u);
  // The template hangs its hook a link's length above the rope's own position.
  Vector3 hook = Find("Hook")->GetTransform().Position();
  EXPECT_EQ(hook, Vector3(1, 3.35f, 0));
  EXPECT_THAT(rope->LineRenderers()[0]->Positions(),
              ::testing::ElementsAre(Vector3(hook.x, hook.y, -1), Vector3(hook.x, hook.y, -1)));
}

TEST_F(RopeTest, ATriggerRopeCatchesTheFirstWeightOnlyAndShrinksItsMarker) {
  // Two weights fall through the trigger one after the other; the marker is its child.
  LoadObjects(R"({"template": "assets/templates/rope_on_trigger.json", "name": "Catcher", "position": [0, 0],
                  "overrides": {"RopeOnTrigger": {"_linksCount": 6}}}, )" +
              WeightJson("first", 0, 2, false) + ", " + WeightJson("second", 0, 4));
  Step(30);
  auto* rope = Find("Catcher")->GetComponent<RopeOnTrigger>();
  ASSERT_TRUE(rope->Generated());
  EXPECT_EQ(rope->ConnectedLinks().size(), 6u);
  EXPECT_EQ(Find("first")->GetComponents<DistanceJoint>().size(), 1u);  // not the target, caught all the same
  Step(60);
  EXPECT_EQ(rope->ConnectedLinks().size(), 6u);
  EXPECT_TRUE(Find("second")->GetComponents<DistanceJoint>().empty());
  EXPECT_NEAR(Find("Marker")->GetTransform().LocalScale().x, 0.0f, 1e-4f);
  EXPECT_NEAR(Find("Marker")->GetTransform().LocalAngle(), 140.0f, 0.01f);  // 500 degrees, the short way
}

TEST_F(RopeTest, AWaitingRopeCarriedByAMovingAnchorCatchesWhereItsRingIsNowAndHangsFromTheMovedHook) {
  // The ring rides from x = -3 to x = 2 in a tenth of a second and stays; two weights fall
  // at once, one through the ring's first place and one through its new place.
  LoadObjects(R"({"name": "Carrier", "position": [-3, 0], "components": [{"type": "RopeMovement",
                  "fields": {"_points": [[2, 0, 0]], "_speed": 0.02}}],
                  "children": [{"template": "assets/templates/rope_on_trigger.json", "name": "Catcher",
                                "overrides": {"RopeOnTrigger": {"_linksCount": 4}}}]}, )" +
              WeightJson("left behind", -3, 3.5, false) + ", " + WeightJson("weight", 2, 3.5));
  Step(60);
  ASSERT_TRUE(Find("Catcher")->GetComponent<RopeOnTrigger>()->Generated());
  EXPECT_EQ(Find("weight")->GetComponents<DistanceJoint>().size(), 1u);
  EXPECT_TRUE(Find("left behind")->GetComponents<DistanceJoint>().empty());
  Step(60);
  const Vector3 hook = Find("Hook")->GetTransform().Position();
  EXPECT_NEAR(hook.x, 2.0f, kTolerance);
  const Vector3 caught = Find("weight")->GetTransform().Position();
  EXPECT_NEAR(caught.x, hook.x, 1.0f);
  EXPECT_LT(caught.y, hook.y);
  EXPECT_LT(Find("left behind")->GetTransform().Position().y, -3.0f);  // fell on through
}

TEST_F(RopeTest, ARopeWithoutATargetHangsWhicheverWeightTheSceneSearchFindsFirst) {
  LoadObjects(WeightJson("other", 2, 1, false) + ", " + WeightJson("weight", -2, 1) + ", " +
              RopeJson("Rope", 0, 4, 4, ""));
  Step(1);
  EXPECT_EQ(Find("other")->GetComponents<DistanceJoint>().size(), 1u);
  EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty());
}

TEST_F(RopeTest, ALinkCountBelowOneGeneratesNothingAndLeavesTheWeightUnhooked) {
  LoadObjects(RopeJson("Empty", -2, 4, 0) + ", " + WeightJson("weight", -2, 1));
  Step(3);
  EXPECT_TRUE(RopeNamed("Empty").ConnectedLinks().empty());
  EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has 0 links"));
}

TEST_F(RopeTest, ARopeInASceneWithoutAWeightGeneratesNothing) {
  LoadObjects(RopeJson("Lonely", 0, 4, 5, ""));
  Step(3);
  EXPECT_TRUE(RopeNamed("Lonely").ConnectedLinks().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "found no weight"));
  // It still draws its hook.
  EXPECT_EQ(RopeNamed("Lonely").LineRenderers()[0]->PositionCount(), 2);
}

}  // namespace
}  // namespace rf::test
