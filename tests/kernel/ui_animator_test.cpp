/*
 * Checks that an animator scales its object around the scale it had at the start, and gives that
 * scale back when it stops. Each test makes an object at scale 2 with a period of 1 and an amount
 * of 0.2, then steps frames or asks for the factor at a given time.
 */
#include <gtest/gtest.h>

#include "kernel/ui/animator.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class UiAnimatorTest : public test::EngineFixture {
 protected:
  Animator& Make(AnimationKind kind) {
    SceneObject* o = engine->CreateObject("Hand");
    o->GetTransform().SetLocalScale({2, 2, 1});
    auto* a = o->AddComponent<Animator>();
    a->SetAnimation(kind);
    a->SetPeriod(1);
    a->SetAmount(0.2f);
    return *a;
  }
  float ScaleX(Animator& a) { return a.GetTransform().LocalScale().x; }
};

TEST_F(UiAnimatorTest, APulseSwellsAndShrinksAroundTheScaleItStartedFrom) {
  Animator& a = Make(AnimationKind::Pulse);
  // Both start outside the expected range of 1.6 to 2.4, so the first frame replaces them.
  float low = 10, high = 0;
  for (int i = 0; i < 70; ++i) {
    Step();
    low = std::min(low, ScaleX(a));
    high = std::max(high, ScaleX(a));
  }
  EXPECT_NEAR(high, 2 * 1.2f, 0.01f);
  EXPECT_NEAR(low, 2 * 0.8f, 0.01f);
}

TEST_F(UiAnimatorTest, ATapPressesInQuicklyThenRests) {
  Animator& a = Make(AnimationKind::Tap);
  EXPECT_NEAR(a.FactorAt(0.15f), 0.8f, 1e-4) << "fully pressed in";
  EXPECT_FLOAT_EQ(a.FactorAt(0.5f), 1) << "resting";
  // 1.15 is 0.15 into the second period.
  EXPECT_NEAR(a.FactorAt(1.15f), 0.8f, 1e-4) << "it loops";
}

TEST_F(UiAnimatorTest, ItPlaysOnlyWhileEnabledAndPutsTheScaleBack) {
  Animator& a = Make(AnimationKind::Pulse);
  Step(10);
  EXPECT_NE(ScaleX(a), 2);
  a.SetEnabled(false);
  EXPECT_FALSE(a.IsPlaying());
  // No frame is stepped in between, so disabling must restore the scale itself.
  EXPECT_EQ(ScaleX(a), 2);
  Step(10);
  EXPECT_EQ(ScaleX(a), 2);
  a.SetEnabled(true);
  Step(10);
  EXPECT_NE(ScaleX(a), 2);
  a.GetObject().SetActive(false);
  EXPECT_EQ(ScaleX(a), 2) << "deactivating the object stops it too";
}

}  // namespace
}  // namespace rf
