// The tutorial hand: it draws the swipe across its path, pass after pass, until the
// first cut, and then stays where it was while the tutorial fades.
#include "gameplay/tutorial_swipe.h"

#include "core/mono_di.h"
#include "gameplay_fixture.h"

namespace rf::test {
namespace {

class TutorialSwipeTest : public GameplayFixture {};

TEST_F(TutorialSwipeTest, TheHandSwipesAcrossInALoopUntilTheFirstCut) {
  LoadObjects(R"({"template": "assets/templates/tutorial_hand.json"})");
  Step(1);
  auto& swipe = *Find("Tutorial hand")->GetComponent<TutorialSwipe>();
  Transform& hand = Find("Hand")->GetTransform();
  const int loop = static_cast<int>(swipe.LoopSeconds() * 60) + 1;
  for (int pass = 0; pass < 2; ++pass) {
    float left = 10, right = -10, widest = 0;
    for (int i = 0; i < loop; ++i) {
      Step(1);
      left = std::min(left, hand.LocalPosition().x);
      right = std::max(right, hand.LocalPosition().x);
      widest = std::max(widest, Find("Stroke")->GetComponent<SpriteRenderer>()->Size().x);
    }
    EXPECT_NEAR(left, -0.9f, 0.02f) << "pass " << pass;
    EXPECT_GT(right, 0.88f) << "pass " << pass;
    EXPECT_GT(widest, 1.7f) << "the stroke reaches across, pass " << pass;
  }
  MonoDI::Instance(*engine)->Signal().Fire(RemoveTutorial{});
  EXPECT_FALSE(swipe.Playing());
  const Vector3 stopped = hand.LocalPosition();
  Step(loop);
  EXPECT_EQ(hand.LocalPosition(), stopped);
}

}  // namespace
}  // namespace rf::test
