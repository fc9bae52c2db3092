// The accessibility choices as the store holds them, and what reduced motion does to
// the engine's own moving parts (particles, animators).
#include "kernel/access_settings.h"

#include <optional>

#include <gtest/gtest.h>

#include "kernel/preferences.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/ui/animator.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class AccessSettingsTest : public test::EngineFixture {
 protected:
  AccessSettings& Access() { return engine->Access(); }
};

TEST_F(AccessSettingsTest, ReducedMotionFollowsTheDeviceUntilThePlayerChooses) {
  struct Case {
    // Empty means that no key is stored, which differs from a stored 0: only the empty case lets
    // the device decide.
    std::optional<int> stored;
    bool device;
    bool reduced;
  };
  const Case cases[] = {
      {std::nullopt, false, false},
      {std::nullopt, true, true},  // nothing chosen: the device
      {0, true, false},
      {1, false, true},  // a choice stands over it
      {2, false, false},
      {-1, true, false},  // only a stored 1 is on
  };
  for (const Case& c : cases) {
    // The cases share one engine, so the key is removed first; otherwise a case with nothing
    // stored could read the value of the one before.
    engine->Prefs().DeleteKey(AccessSettings::ReducedMotionId);
    if (c.stored) engine->Prefs().SetInt(AccessSettings::ReducedMotionId, *c.stored);
    Access().SetDeviceReducedMotion(c.device);
    // In the failure message 99 marks a case with nothing stored.
    EXPECT_EQ(Access().ReducedMotion(), c.reduced) << "stored " << c.stored.value_or(99) << " device " << c.device;
  }
}

TEST_F(AccessSettingsTest, EachChoiceIsStoredAtOnceAndSurvivesARestart) {
  Access().SetReducedMotion(true);
  Access().SetLeftHanded(true);
  Access().SetLargeText(true);
  EXPECT_EQ(engine->Prefs().GetInt(AccessSettings::LeftHandedId), 1);
  // The preferences are flushed before the new engine is made, so what is read below comes from
  // the store and not from the old engine's memory.
  engine->Prefs().Flush();
  MakeEngine();
  EXPECT_TRUE(Access().ReducedMotion());
  EXPECT_TRUE(Access().LeftHanded());
  EXPECT_TRUE(Access().LargeText());
  EXPECT_FLOAT_EQ(Access().TextScale(), 1.25f);
  Access().SetLargeText(false);
  Access().SetReducedMotion(false);
  // Now the device asks for reduced motion while a 0 is stored, and the stored 0 wins.
  Access().SetDeviceReducedMotion(true);
  EXPECT_FALSE(Access().ReducedMotion()) << "a stored off is the player's own choice";
  EXPECT_FLOAT_EQ(Access().TextScale(), 1.0f);
}

TEST_F(AccessSettingsTest, NothingStoredMeansFullMotionRightHandAndNormalText) {
  EXPECT_FALSE(Access().ReducedMotion());
  EXPECT_FALSE(Access().LeftHanded());
  EXPECT_FALSE(Access().LargeText());
}

TEST_F(AccessSettingsTest, ReducedMotionThrowsAThirdOfTheParticlesAndAtLeastOne) {
  // The third is rounded up: 4 / 3 is 1.33 and gives 2, while 1, 2 and 3 all give 1. Zero stays
  // zero, so an empty burst throws nothing.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {12, 4}, {30, 10}};
  for (auto [asked, thrown] : cases) {
    Access().SetReducedMotion(false);
    EXPECT_EQ(Access().ParticleCount(asked), asked);
    Access().SetReducedMotion(true);
    EXPECT_EQ(Access().ParticleCount(asked), thrown) << asked;
  }
  auto* e = engine->CreateObject("Burst")->AddComponent<ParticleEmitter>();
  // Reduced motion is still on from the loop's last pass, so the burst of 12 becomes 4. The
  // emitter is stopped to keep its steady stream out of that count.
  e->Stop();
  e->Emit(12);
  EXPECT_EQ(e->ParticleCount(), 4) << "a burst";
  e->Clear();
  // Lifetime and duration both outlast the second that is measured, so no particle dies before the
  // count: 60 a second, cut to a third, leaves 20.
  e->SetLifetime(5);
  e->SetRate(60);
  e->SetDuration(10);
  e->Play();
  Step(60);
  EXPECT_NEAR(e->ParticleCount(), 20, 1) << "a steady stream, a second of it";
}

TEST_F(AccessSettingsTest, AnAnimatorHoldsStillWithReducedMotionAndMovesAgainWithout) {
  SceneObject* o = engine->CreateObject("Caption");
  // A scale other than 1 shows that the amount is relative to the object's own: 2 * (1 + 0.2)
  // gives the peak of 2.4 expected below.
  o->GetTransform().SetLocalScale({2, 2, 1});
  auto* a = o->AddComponent<Animator>();
  a->SetAnimation(AnimationKind::Pulse);
  a->SetPeriod(1);
  a->SetAmount(0.2f);
  Access().SetReducedMotion(true);
  // Seventy frames are a little more than one period of a second, so a pulse that still ran would
  // show within them.
  for (int i = 0; i < 70; ++i) {
    Step();
    ASSERT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2) << "frame " << i;
  }
  Access().SetReducedMotion(false);
  float high = 0;
  for (int i = 0; i < 70; ++i) {
    Step();
    high = std::max(high, o->GetTransform().LocalScale().x);
  }
  EXPECT_NEAR(high, 2.4f, 0.01f);
}

}  // namespace
}  // namespace rf
