// Tween states are reused once their tween ends: an old handle must not reach the tween
// that took its state, what a tween captured is let go when it ends, and tweens started
// while the others step (from a completion) are kept.
#include <memory>
#include <vector>

#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class TweenReuseTest : public EngineFixture {
 protected:
  Transform& NewTransform(const char* name) { return engine->CreateObject(name)->GetTransform(); }
};

TEST_F(TweenReuseTest, AnEndedTweensHandleLeavesTheTweenThatReusesItsStateAlone) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  TweenHandle old = engine->GetTweens().Move(a, {1, 0, 0}, 0.05f);
  Step(5);
  ASSERT_FALSE(old.Active());
  bool oldCallbackRan = false;
  TweenHandle now = engine->GetTweens().Move(b, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
  old.Kill();
  old.SetEase(Ease::Default);
  old.OnComplete([&] { oldCallbackRan = true; });
  EXPECT_TRUE(now.Active()) << "killing through an old handle stopped another tween";
  EXPECT_FALSE(old.Active());
  Step(15);
  EXPECT_NEAR(b.Position().x, 1.0f, 0.05f) << "an old handle changed another tween's ease";
  Step(20);
  EXPECT_NEAR(b.Position().x, 2.0f, 1e-4f);
  EXPECT_FALSE(oldCallbackRan) << "an old handle's completion went to another tween";
  EXPECT_EQ(engine->GetTweens().Count(), 0u);
}

TEST_F(TweenReuseTest, WhatATweenCapturedIsLetGoWhenItEnds) {
  struct Case {
    const char* how;
    bool kill;
    bool destroyTarget;
  };
  for (const Case& c :
       {Case{"completed", false, false}, Case{"killed", true, false}, Case{"target gone", false, true}}) {
    SCOPED_TRACE(c.how);
    SceneObject* o = engine->CreateObject("held");
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    TweenHandle h = engine->GetTweens()
                        .Custom(
                            Ref<Object>(&o->GetTransform()), 0.1f, [held] { (void)*held; }, [held](float) {})
                        .OnComplete([held] { (void)*held; });
    held.reset();
    if (c.kill) h.Kill();
    if (c.destroyTarget) engine->Destroy(o);
    Step(10);
    EXPECT_TRUE(watch.expired()) << "an ended tween's state still holds its captures";
    if (!c.destroyTarget) engine->Destroy(o);
    Step();
  }
}

TEST_F(TweenReuseTest, TweensStartedByCompletionsRunFromTheNextFrame) {
  Transform& t = NewTransform("chained");
  std::vector<TweenHandle> started;
  int completions = 0;
  // Each completion starts several tweens, so the running list grows past its room while
  // it is walked.
  for (int i = 0; i < 4; ++i) {
    engine->GetTweens().Scale(t, {2, 2, 2}, 0).OnComplete([&] {
      ++completions;
      for (int k = 0; k < 8; ++k) started.push_back(engine->GetTweens().LocalMove(t, {1, 0, 0}, 0.1f));
    });
  }
  Step();
  EXPECT_EQ(completions, 4);
  ASSERT_EQ(started.size(), 32u);
  for (const TweenHandle& h : started) EXPECT_TRUE(h.Active());
  EXPECT_NEAR(t.LocalPosition().x, 0.0f, 1e-6f) << "a tween started by a completion stepped in the same frame";
  Step(10);
  EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-4f);
  for (const TweenHandle& h : started) EXPECT_FALSE(h.Active());
}

}  // namespace
}  // namespace rf::test
