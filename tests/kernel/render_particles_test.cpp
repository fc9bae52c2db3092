/*
 * Tests the particle emitter by counting and locating its particles after a set number of frames.
 * MakeEmitter gives each test an emitter with a lifetime of one second, stopped if asked, and Step
 * then advances the engine by sixtieths of a second. Stopped emitters keep rate emission out of
 * the counts, so what is seen comes from Emit alone.
 */
#include <gtest/gtest.h>

#include "kernel/render/particle_emitter.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class RenderParticlesTest : public test::EngineFixture {
 protected:
  ParticleEmitter& MakeEmitter(bool playing) {
    emitter = engine->CreateObject("Burst")->AddComponent<ParticleEmitter>();
    if (!playing) emitter->Stop();
    emitter->SetLifetime(1);
    return *emitter;
  }
  ParticleEmitter* emitter = nullptr;
};

TEST_F(RenderParticlesTest, EmitThrowsExactlyThatManyWhetherPlayingOrNot) {
  for (bool playing : {false, true}) {
    ParticleEmitter& e = MakeEmitter(playing);
    e.SetRate(0);
    e.Emit(5);
    EXPECT_EQ(e.ParticleCount(), 5);
    Step(10);
    // Ten frames are a sixth of a second, well inside the lifetime, so none has died yet.
    EXPECT_EQ(e.ParticleCount(), 5) << "playing " << playing;
    e.Emit(3);
    EXPECT_EQ(e.ParticleCount(), 8);
  }
}

TEST_F(RenderParticlesTest, AFullEmitterThrowsOnlyWhatFits) {
  ParticleEmitter& e = MakeEmitter(false);
  e.SetMaxParticles(7);
  e.Emit(5);
  e.Emit(5);
  EXPECT_EQ(e.ParticleCount(), 7);
}

TEST_F(RenderParticlesTest, ParticlesLiveForTheirLifetime) {
  ParticleEmitter& e = MakeEmitter(false);
  e.SetLifetime(0.5f);
  e.Emit(4);
  // 29 frames are 0.483 seconds and 31 are 0.517, so the checks stand on either side of the 0.5
  // second lifetime without depending on the exact frame.
  Step(29);
  EXPECT_EQ(e.ParticleCount(), 4);
  Step(2);
  EXPECT_EQ(e.ParticleCount(), 0);
}

TEST_F(RenderParticlesTest, PlayingEmitsItsRateUntilTheDurationEnds) {
  ParticleEmitter& e = MakeEmitter(false);
  e.SetLifetime(10);
  e.SetRate(30);
  e.SetDuration(1);
  e.SetLooping(false);
  e.Play();
  Step(60);
  EXPECT_FALSE(e.IsPlaying());
  EXPECT_NEAR(e.ParticleCount(), 30, 1);
  Step(60);
  EXPECT_NEAR(e.ParticleCount(), 30, 1) << "a finished emitter throws no more";
}

TEST_F(RenderParticlesTest, ParticlesFlyAtTheirSpeedAndFallWithGravity) {
  engine->Physics().SetGravity({0, -10});
  ParticleEmitter& e = MakeEmitter(false);
  e.SetSpeed(2);
  e.SetDirection(0, 0);  // straight along +x
  e.SetGravity(1);
  e.Emit(1);
  Step(30);  // thrown between frames: half a second of flight
  const auto& p = e.Particles().at(0);
  EXPECT_NEAR(p.position.x, 1.0f, 0.02f);
  // The fall is half of 10 * 0.5 * 0.5, or 1.25 units; the tolerance allows for moving in frame
  // steps.
  EXPECT_NEAR(p.position.y, -0.5f * 10 * 0.25f, 0.1f);
}

TEST_F(RenderParticlesTest, TheSameSeedThrowsTheSameWay) {
  auto positions = [this] {
    // A new engine for each run starts the random numbers over, which makes the two runs
    // comparable.
    MakeEngine();
    ParticleEmitter& e = MakeEmitter(false);
    e.Emit(5);
    Step(10);
    std::vector<Vector3> out;
    for (const auto& p : e.Particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(positions(), positions());
}

}  // namespace
}  // namespace rf
