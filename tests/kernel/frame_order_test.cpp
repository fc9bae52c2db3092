// A component hears its first-frame step before anything else of a frame reaches it:
// physics steps, trigger and collision callbacks, per-frame steps.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Records the steps it is given, in order.
class StartProbe : public Behaviour {
  RF_CLASS(StartProbe, Behaviour)

 public:
  std::vector<std::string> heard;

 protected:
  void OnFirstFrame() override { heard.push_back("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnTriggerBegin(Collider&) override { Note("trigger-begin"); }
  void OnTriggerStay(Collider&) override { Note("trigger-stay"); }
  void OnCollisionBegin(const Collision&) override { Note("collision-begin"); }
  void OnFrame() override { Note("frame"); }

 private:
  // Repeats of one step are folded, so the list reads as the order of kinds.
  void Note(const std::string& step) {
    if (heard.empty() || heard.back() != step) heard.push_back(step);
  }
};
RF_DEFINE_CLASS(StartProbe, "StartProbe") {}

// Calls `spawn` once, from the step named by `when`.
class Spawner : public Behaviour {
  RF_CLASS(Spawner, Behaviour)

 public:
  std::string when;
  std::function<void()> spawn;

 protected:
  void OnFrame() override { Maybe("frame"); }
  void OnPhysicsStep() override { Maybe("physics"); }
  void OnTriggerBegin(Collider&) override { Maybe("trigger-begin"); }

 private:
  void Maybe(const std::string& step) {
    if (step != when || !spawn) return;
    auto call = std::move(spawn);
    spawn = nullptr;
    call();
  }
};
RF_DEFINE_CLASS(Spawner, "Spawner") {}

struct SpawnCase {
  const char* when;  // the spawner's step that creates the probe
  float frameDelta;  // 0.05 s gives two or three physics steps a frame
};
void PrintTo(const SpawnCase& c, std::ostream* out) { *out << c.when << " at " << c.frameDelta << " s"; }

class FrameOrderTest : public EngineFixture, public ::testing::WithParamInterface<SpawnCase> {
 protected:
  SceneObject* Trigger(const std::string& name, Vector2 at) {
    SceneObject* o = engine->CreateObject(name);
    o->GetTransform().SetPosition({at, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({4, 4});
    box->SetTrigger(true);
    return o;
  }
};

TEST_P(FrameOrderTest, AComponentSpawnedInsideATriggerHearsItsFirstFrameStepFirst) {
  const SpawnCase& c = GetParam();
  Trigger("zone", {0, 0});
  SceneObject* floor = engine->CreateObject("floor");
  floor->GetTransform().SetPosition({0, -1.2f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({10, 1});

  // The spawner's ball starts inside a gate, so its trigger-begin comes in the first physics step.
  Trigger("gate", {20, 0});
  SceneObject* spawnerBall = engine->CreateObject("spawner");
  spawnerBall->GetTransform().SetPosition({20, 0, 0});
  spawnerBall->AddComponent<Body>()->SetGravityScale(0);
  spawnerBall->AddComponent<CircleCollider>()->SetRadius(0.3f);
  auto* spawner = spawnerBall->AddComponent<Spawner>();
  spawner->when = c.when;

  StartProbe* probe = nullptr;
  spawner->spawn = [&] {
    // Inside the zone and resting on the floor: it overlaps a trigger and touches a solid.
    SceneObject* o = engine->CreateObject("probe");
    o->GetTransform().SetPosition({0, -0.4f, 0});
    o->AddComponent<Body>();
    o->AddComponent<CircleCollider>()->SetRadius(0.3f);
    probe = o->AddComponent<StartProbe>();
  };
  for (int i = 0; i < 10; ++i) engine->Frame(c.frameDelta);

  ASSERT_NE(probe, nullptr) << "the spawner never ran its " << c.when << " step";
  ASSERT_FALSE(probe->heard.empty());
  EXPECT_EQ(probe->heard.front(), "first") << ::testing::PrintToString(probe->heard);
  EXPECT_EQ(std::count(probe->heard.begin(), probe->heard.end(), "trigger-begin"), 1)
      << ::testing::PrintToString(probe->heard);
}

INSTANTIATE_TEST_SUITE_P(Spawns, FrameOrderTest,
                         ::testing::Values(SpawnCase{"frame", 1.0f / 60}, SpawnCase{"frame", 0.05f},
                                           SpawnCase{"physics", 1.0f / 60}, SpawnCase{"physics", 0.05f},
                                           SpawnCase{"trigger-begin", 1.0f / 60}, SpawnCase{"trigger-begin", 0.05f}),
                         [](const auto& info) {
                           std::string name = info.param.when;
                           std::erase(name, '-');
                           return name + (info.param.frameDelta > 0.03f ? "_slow_frames" : "_60hz");
                         });

}  // namespace
}  // namespace rf::test
