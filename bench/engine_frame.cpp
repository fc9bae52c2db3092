// The engine's headless frame loop for a world of ropes, against the same bodies and
// joints stepped in raw Box2D over the same simulated time, both at the game's iteration
// counts.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>

#include "platform/engine.h"
#include "base/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/distance_joint.h"

namespace {

constexpr float kSpacing = 0.3f;
constexpr int kSimulatedFrames = 60;  // one second: 60 frames, 50 physics steps
constexpr int kVelocityIterations = 40;  // as the game sets them
constexpr int kPositionIterations = 15;

void BuildEngineRopes(rf::Engine& engine, int ropes, int links) {
  for (int r = 0; r < ropes; ++r) {
    // Spreads the hooks from -4 to 4: three ropes hang at -4, 0 and 4. The max avoids dividing by
    // zero for a single rope, which goes to -4.
    float x = -4.0f + 8.0f * static_cast<float>(r) / static_cast<float>(std::max(1, ropes - 1));
    rf::SceneObject* hook = engine.CreateObject("hook");
    hook->GetTransform().SetPosition({x, 7, 0});
    hook->AddComponent<rf::Body>()->SetType(rf::BodyType::Static);
    rf::Body* previous = hook->GetComponent<rf::Body>();
    // Lays the rope out sideways from its hook, so it swings down once stepped. With 7 links, i
    // runs to 8 and the eighth body is the weight, at x + 2.4.
    for (int i = 1; i <= links + 1; ++i) {
      bool weight = i == links + 1;
      rf::SceneObject* o = engine.CreateObject(weight ? "weight" : "link");
      o->SetLayer(weight ? 0 : 2);
      o->GetTransform().SetPosition({x + kSpacing * static_cast<float>(i), 7, 0});
      auto* body = o->AddComponent<rf::Body>();
      body->SetMass(weight ? 1.0f : 0.05f);
      o->AddComponent<rf::CircleCollider>()->SetRadius(weight ? 0.3f : 0.06f);
      o->AddComponent<rf::DistanceJoint>()->SetConnectedBody(previous);
      previous = body;
    }
  }
}

// Positions, radii, masses and joints repeat BuildEngineRopes, so a change to one belongs in the
// other, or the ratio compares different work.
void BuildRawRopes(b2World& world, int ropes, int links) {
  for (int r = 0; r < ropes; ++r) {
    float x = -4.0f + 8.0f * static_cast<float>(r) / static_cast<float>(std::max(1, ropes - 1));
    b2BodyDef hookDef;
    hookDef.position.Set(x, 7);
    b2Body* previous = world.CreateBody(&hookDef);
    for (int i = 1; i <= links + 1; ++i) {
      bool weight = i == links + 1;
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(x + kSpacing * static_cast<float>(i), 7);
      def.angularDamping = 0.05f;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = weight ? 0.3f : 0.06f;
      body->CreateFixture(&circle, 1.0f);
      // Density 1 gives a link of radius 0.06 a mass of about 0.011. Only the mass is replaced,
      // with 0.05; the centre and rotational inertia from the fixture stay.
      b2MassData mass;
      body->GetMassData(&mass);
      mass.mass = weight ? 1.0f : 0.05f;
      body->SetMassData(&mass);
      b2DistanceJointDef joint;
      joint.Initialize(body, previous, body->GetPosition(), previous->GetPosition());
      // Initialize takes the length from the two positions, 0.3; equal limits make the joint
      // rigid.
      joint.minLength = joint.maxLength = joint.length;
      world.CreateJoint(&joint);
      previous = body;
    }
  }
}

void EngineRopes(benchmark::State& state) {
  rf::Log::SetEcho(false);
  int ropes = static_cast<int>(state.range(0)), links = static_cast<int>(state.range(1));
  // Each iteration builds a new engine, untimed, since the ropes would otherwise go on from where
  // the last run left them.
  for (auto _ : state) {
    state.PauseTiming();
    rf::EngineOptions options;
    options.dataDir = "/tmp/ropefall-bench";
    auto engine = std::make_unique<rf::Engine>(options);
    engine->Physics().SetIterations(kVelocityIterations, kPositionIterations);
    BuildEngineRopes(*engine, ropes, links);
    state.ResumeTiming();
    for (int f = 0; f < kSimulatedFrames; ++f) engine->Frame(1.0f / 60.0f);
    state.PauseTiming();
    // Destroyed while the timer is paused; left to the end of the scope, the teardown would be
    // timed.
    engine.reset();
    state.ResumeTiming();
  }
}

void RawBox2D(benchmark::State& state) {
  int ropes = static_cast<int>(state.range(0)), links = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    BuildRawRopes(*world, ropes, links);
    state.ResumeTiming();
    // Evaluated left to right in integers: 60 * 5 / 6 = 50 steps of 0.02 s, one second like the
    // engine's 60 frames.
    for (int s = 0; s < kSimulatedFrames * 5 / 6; ++s) world->Step(0.02f, kVelocityIterations, kPositionIterations);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

// 3 ropes of 7 links make 27 bodies and 24 joints; 20 of 30 make 640 and 620.
BENCHMARK(EngineRopes)->Args({3, 7})->Args({20, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(RawBox2D)->Args({3, 7})->Args({20, 30})->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& reporter) {
    // The library names a run function/arg/arg, so these strings must follow the functions and
    // Args above.
    reporter.PrintRatio("engine_frame_ropes_3x7", "EngineRopes/3/7", "RawBox2D/3/7");
    reporter.PrintRatio("engine_frame_ropes_20x30", "EngineRopes/20/30", "RawBox2D/20/30");
  });
}
