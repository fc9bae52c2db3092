// Every shipped level played by its solution, frame by frame as the game runs it headless,
// against a raw Box2D world cloned from the level's bodies and joints and stepped at the
// game's iteration counts over the same simulated time. Also counts heap allocations per
// frame.
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "base/log.h"
#include "platform/engine.h"

namespace {

std::atomic<long long> allocations{0};

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A copy of every body (with its fixtures) and every distance joint of the world, with
// the layer matrix written into the fixtures' filters.
std::unique_ptr<b2World> Clone(rf::PhysicsWorld& physics) {
  b2World& from = physics.Native();
  auto to = std::make_unique<b2World>(from.GetGravity());
  std::map<const b2Body*, b2Body*> bodies;
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.gravityScale = b->GetGravityScale();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.awake = b->IsAwake();
    b2Body* copy = to->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    b->GetMassData(&mass);
    copy->SetMassData(&mass);
    bodies[b] = copy;
  }
  for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
    if (j->GetType() != e_distanceJoint) continue;
    auto* d = static_cast<b2DistanceJoint*>(j);
    b2DistanceJointDef def;
    def.bodyA = bodies[d->GetBodyA()];
    def.bodyB = bodies[d->GetBodyB()];
    def.localAnchorA = d->GetLocalAnchorA();
    def.localAnchorB = d->GetLocalAnchorB();
    def.length = d->GetLength();
    def.minLength = d->GetMinLength();
    def.maxLength = d->GetMaxLength();
    def.stiffness = d->GetStiffness();
    def.damping = d->GetDamping();
    def.collideConnected = d->GetCollideConnected();
    to->CreateJoint(&def);
  }
  return to;
}

struct LevelFigures {
  std::string name;
  double engineSeconds = 0;
  double rawSeconds = 0;
  double worstFrameSeconds = 0;  // a hitch shows here
  double allocationsPerFrame = 0;  // median over the frames
};

LevelFigures Measure(int index, const std::string& name) {
  LevelFigures figures{name};
  rf::HeadlessOptions options;
  options.sceneIndex = index;
  options.inputPath = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + name + ".input";
  options.frames = 600;
  std::unique_ptr<b2World> raw;
  int velocityIterations = 0, positionIterations = 0;
  std::vector<double> frameSeconds, frameAllocations;
  Clock::time_point last;
  long long lastAllocations = 0;
  rf::RunHeadless(options, [&](rf::Engine& engine, long frame) {
    auto now = Clock::now();
    long long count = allocations.load(std::memory_order_relaxed);
    if (frame == 1) {
      raw = Clone(engine.Physics());
      velocityIterations = engine.Physics().VelocityIterations();
      positionIterations = engine.Physics().PositionIterations();
    } else if (engine.History().size() == 1) {  // the level itself, not the next one it loads
      frameSeconds.push_back(std::chrono::duration<double>(now - last).count());
      frameAllocations.push_back(static_cast<double>(count - lastAllocations));
    }
    last = Clock::now();
    lastAllocations = allocations.load(std::memory_order_relaxed);
  });
  for (double s : frameSeconds) figures.engineSeconds += s;
  if (!frameSeconds.empty()) figures.worstFrameSeconds = *std::max_element(frameSeconds.begin(), frameSeconds.end());
  figures.allocationsPerFrame = Median(frameAllocations);

  // The same simulated time: a physics step of 0.02 s for every 1/60 s frame measured.
  const int steps = static_cast<int>(static_cast<double>(frameSeconds.size()) * 5.0 / 6.0);
  auto start = Clock::now();
  for (int i = 0; i < steps; ++i) raw->Step(0.02f, velocityIterations, positionIterations);
  figures.rawSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  return figures;
}

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// Arguments, if any, name the levels to measure (for profiling one level).
int main(int argc, char** argv) {
  rf::Log::SetEcho(false);
  std::vector<std::string> only(argv + 1, argv + argc);
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
  auto scenes = nlohmann::json::parse(in).at("scenes");
  std::vector<double> ratios, allocationFigures;
  std::printf("%-12s %12s %12s %8s %14s %12s\n", "level", "engine ms", "raw ms", "ratio", "allocs/frame",
              "worst ms");
  for (size_t i = 1; i < scenes.size(); ++i) {
    std::string name = std::filesystem::path(scenes[i].get<std::string>()).stem().string();
    if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
    // Best of three runs of each side, as a benchmark takes its fastest repetition.
    LevelFigures best = Measure(static_cast<int>(i), name);
    for (int r = 0; r < 2; ++r) {
      LevelFigures again = Measure(static_cast<int>(i), name);
      best.engineSeconds = std::min(best.engineSeconds, again.engineSeconds);
      best.rawSeconds = std::min(best.rawSeconds, again.rawSeconds);
      best.worstFrameSeconds = std::min(best.worstFrameSeconds, again.worstFrameSeconds);
    }
    double ratio = best.engineSeconds / std::max(best.rawSeconds, 1e-9);
    ratios.push_back(ratio);
    allocationFigures.push_back(best.allocationsPerFrame);
    std::printf("%-12s %12.2f %12.2f %8.2f %14.1f %12.2f\n", name.c_str(), best.engineSeconds * 1e3,
                best.rawSeconds * 1e3, ratio, best.allocationsPerFrame, best.worstFrameSeconds * 1e3);
  }
  std::printf("ratio level_frame_vs_raw_box2d %.3f\n", Median(ratios));
  std::printf("ratio level_frame_heap_allocations %.3f\n", Median(allocationFigures));
  return 0;
}
