// The engine's headless frame loop for a world of ropes, against a raw Box2D copy of the
// same world (bench/world_mirror.h) taking the same steps, both at the game's iteration
// counts. Each round makes both worlds afresh, keeps the first frame (which makes the
// bodies) out, and runs the two sides in turn, first one then the other.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "bench/world_mirror.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSpacing = 0.3f;
constexpr int kSimulatedFrames = 60;     // one second: 60 frames, 50 physics steps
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

// One round: a fresh engine world, its first frame (which makes the bodies) untimed, a
// raw world made its copy, then the engine's frames and the raw world's `steps` steps
// (what the engine's frames take; a warm-up round counts them), in the order given.
struct Round {
  double engineSeconds = 0, rawSeconds = 0;
  int engineSteps = 0;
};

Round PlayRound(int ropes, int links, bool engineFirst, int steps) {
  rf::EngineOptions options;
  options.dataDir = "/tmp/ropefall-bench";
  auto engine = std::make_unique<rf::Engine>(options);
  engine->Physics().SetIterations(kVelocityIterations, kPositionIterations);
  BuildEngineRopes(*engine, ropes, links);
  engine->Frame(1.0f / 60.0f);
  rf::WorldMirror raw(engine->Physics());
  raw.Sync();
  Round round;
  auto runEngine = [&] {
    const unsigned long long before = engine->Physics().StepCount();
    const auto start = Clock::now();
    for (int f = 0; f < kSimulatedFrames; ++f) engine->Frame(1.0f / 60.0f);
    round.engineSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    round.engineSteps = static_cast<int>(engine->Physics().StepCount() - before);
  };
  auto runRaw = [&] {
    const auto start = Clock::now();
    raw.Step(steps);
    round.rawSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  };
  if (engineFirst) {
    runEngine();
    runRaw();
  } else {
    runRaw();
    runEngine();
  }
  return round;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Figures {
  double ratio, engineMs, rawMs;
};

Figures Measure(int ropes, int links, int rounds) {
  std::vector<double> ratios, engineMs, rawMs;
  const int steps = PlayRound(ropes, links, true, 0).engineSteps;
  for (int r = 0; r < rounds; ++r) {
    Round round = PlayRound(ropes, links, r % 2 == 0, steps);
    if (round.engineSteps != steps) throw std::runtime_error("the engine's frames took a different number of steps");
    ratios.push_back(round.engineSeconds / std::max(round.rawSeconds, 1e-12));
    engineMs.push_back(round.engineSeconds * 1e3);
    rawMs.push_back(round.rawSeconds * 1e3);
  }
  return {Median(ratios), Median(engineMs), Median(rawMs)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "%s: \"%s\" is not an option; this benchmark takes none\n", argv[0], argv[1]);
    return 2;
  }
  rf::Log::SetEcho(false);
  struct Case {
    const char* name;
    int ropes, links, rounds;
  };
  std::printf("%-26s %12s %12s %8s\n", "world", "engine ms", "raw ms", "ratio");
  for (const Case& c : {Case{"engine_frame_ropes_3x7", 3, 7, 201}, Case{"engine_frame_ropes_20x30", 20, 30, 15}}) {
    Figures f = Measure(c.ropes, c.links, c.rounds);
    std::printf("%-26s %12.3f %12.3f %8.3f\n", c.name, f.engineMs, f.rawMs, f.ratio);
    std::printf("ratio %s %.3f\n", c.name, f.ratio);
  }
  return 0;
}
