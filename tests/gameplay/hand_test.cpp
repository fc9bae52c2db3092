// The pointer-following hand: it follows the pointer, shows only while the pointer is
// down, outlives scene loads, and a later scene's own hand never makes a second one.
#include "gameplay/hand.h"

#include "gameplay_fixture.h"

namespace rf::test {
namespace {

class HandTest : public GameplayFixture {
 protected:
  static void ExpectAt(const Transform& t, Vector3 expected) {
    EXPECT_NEAR(t.Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(t.Position().y, expected.y, 1e-4f);
    EXPECT_EQ(t.Position().z, expected.z);
  }
};

TEST_F(HandTest, FollowsThePointerAcrossSceneLoadsAndStaysSingle) {
  const std::string hand = R"({"template": "assets/templates/pointer_hand.json"})";
  LoadObjects(hand);
  engine->GetInput().Move(ScreenOf({1.5f, -2, 0}));
  Step(1);
  Transform& sprite = Find("Pointer hand")->GetTransform().GetChild(0)->GetObject().GetTransform();
  ExpectAt(sprite, {1.5f, -2, 0});

  LoadObjects(hand);  // the next scene brings a hand of its own
  Step(2);
  EXPECT_EQ(engine->FindActive<Hand>().size(), 1u);
  engine->GetInput().Move(ScreenOf({-1, 3, 0}));
  Step(1);
  ExpectAt(sprite, {-1, 3, 0});  // the kept hand, still following
}

TEST_F(HandTest, ShowsOnlyWhileThePointerIsDown) {
  LoadObjects(R"({"template": "assets/templates/pointer_hand.json"})");
  Step(2);
  const auto* mark = Find("Sprite")->GetComponent<SpriteRenderer>();
  EXPECT_FALSE(mark->Enabled()) << "no mark before the first touch (the pointer rests at the corner)";
  engine->GetInput().Press(ScreenOf({1, 1, 0}));
  Step(1);
  EXPECT_TRUE(mark->Enabled());
  engine->GetInput().Release(ScreenOf({1, 1, 0}));
  Step(1);
  EXPECT_FALSE(mark->Enabled()) << "no mark left where the finger lifted";
}

}  // namespace
}  // namespace rf::test
