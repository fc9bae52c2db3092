/*
 * Checks how TimeService passes a frame's delta along its updaters, first driven directly and then
 * through TimeServiceMono, a component in an engine's scene that is driven by frames. Updater
 * notes its name and the delta it was given in a list shared by the whole test, so one comparison
 * covers who ran, in what order and with which value. The direct tests cover changes to the delta,
 * changes to the registrations during a pass and an updater that throws; the engine tests add the
 * time scale and the destruction of a registered component.
 */
#include "services/time_service.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/class_builder.h"
#include "services/services_classes.h"
#include "services/time_service_mono.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Records the delta it sees under its name, then runs its action.
class Updater : public IUpdater {
 public:
  // The list is held by reference, so it must outlive the updater; the tests declare it first.
  Updater(std::vector<std::string>& seen, std::string name, std::function<void(float&)> action = nullptr)
      : _seen(seen), _name(std::move(name)), _action(std::move(action)) {}
  void OnUpdate(float& deltaTime) override {
    // Noted before the action runs: a doubler shows the delta it received, and an updater that
    // throws still leaves its entry.
    _seen.push_back(_name + "=" + std::to_string(deltaTime));
    if (_action) _action(deltaTime);
  }

 private:
  std::vector<std::string>& _seen;
  std::string _name;
  std::function<void(float&)> _action;
};

// Formats the delta just as OnUpdate does, so equal floats give equal texts.
std::string Seen(const std::string& name, float delta) { return name + "=" + std::to_string(delta); }

TEST(TimeService, AnUpdaterThatDoublesTheDeltaDoublesItForTheOnesAfterItInThatFrameOnly) {
  std::vector<std::string> seen;
  TimeService service;
  Updater a(seen, "a"), b(seen, "b"), c(seen, "c");
  Updater doubler(seen, "x2", [](float& delta) { delta *= 2; });
  service.Register(a);
  service.Register(doubler);
  service.Register(b);
  service.Register(c);

  float delta = 0.25f;
  service.UpdateFromMono(delta);
  // The pass works on its own copy: the caller's value is untouched, and the second frame starts
  // from 0.25 again.
  EXPECT_EQ(delta, 0.25f);
  service.UpdateFromMono(delta);
  EXPECT_EQ(seen, (std::vector<std::string>{Seen("a", 0.25f), Seen("x2", 0.25f), Seen("b", 0.5f), Seen("c", 0.5f),
                                            Seen("a", 0.25f), Seen("x2", 0.25f), Seen("b", 0.5f), Seen("c", 0.5f)}));
}

TEST(TimeService, EveryRegistrationCountsAndChangesDuringAPassTakeEffectInIt) {
  std::vector<std::string> seen;
  TimeService service;
  Updater late(seen, "late");
  Updater after(seen, "after");
  Updater twice(seen, "twice");
  Updater adds(seen, "adds", [&](float&) { service.Register(late); });
  Updater leaves(seen, "leaves", [&](float&) { service.UnRegister(leaves); });
  service.Register(twice);
  service.Register(twice);
  service.Register(adds);
  service.Register(leaves);
  service.Register(after);   // shifted into the place of "leaves", so it misses this pass
  service.UnRegister(late);  // not registered yet: nothing happens

  // The places are twice, twice, adds, leaves, after. The third appends "late" at the end; the
  // fourth removes itself, which moves "after" into place four while the pass goes on to place
  // five, now "late".
  service.UpdateFromMono(1);
  EXPECT_EQ(seen, (std::vector<std::string>{Seen("twice", 1), Seen("twice", 1), Seen("adds", 1), Seen("leaves", 1),
                                            Seen("late", 1)}));

  seen.clear();
  service.UnRegister(twice);  // one of the two registrations
  // Without this, the next pass would register "late" a second time and update it twice.
  service.UnRegister(adds);
  service.UpdateFromMono(1);
  EXPECT_EQ(seen, (std::vector<std::string>{Seen("twice", 1), Seen("after", 1), Seen("late", 1)}));
}

TEST(TimeService, AFailingUpdaterIsLoggedAndTheOthersAreStillUpdated) {
  LogCapture log;
  std::vector<std::string> seen;
  TimeService service;
  Updater failing(seen, "failing", [](float&) { throw std::runtime_error("broken updater"); });
  Updater next(seen, "next");
  service.Register(failing);
  service.Register(next);
  service.UpdateFromMono(1);
  EXPECT_EQ(seen, (std::vector<std::string>{Seen("failing", 1), Seen("next", 1)}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnUpdate of a listener failed: broken updater"));
}

// An updater that is a component of the scene.
class ComponentUpdater : public Behaviour, public IUpdater {
  RF_CLASS(ComponentUpdater, Behaviour)

 public:
  // Static, so that the count can still be read once the component is destroyed. It also outlasts
  // a test, which must therefore reset it.
  static inline int updates = 0;
  void OnUpdate(float&) override { ++updates; }
};
RF_DEFINE_CLASS(ComponentUpdater, "ComponentUpdater") {}

class TimeServiceMonoTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Has to come before the scene is loaded, which names the component by its type.
    RegisterServicesClasses(engine->Registry());
    LoadJson(R"({"objects": [{"id": "time", "components": [{"type": "TimeServiceMono"}]}]})");
    // A fatal failure in SetUp keeps the test body from running, so the tests may use `mono`
    // without checking it.
    mono = engine->FindFirstActive<TimeServiceMono>();
    ASSERT_NE(mono, nullptr);
  }
  TimeServiceMono* mono = nullptr;
};

TEST_F(TimeServiceMonoTest, UpdatesWithTheFramesScaledDelta) {
  std::vector<std::string> seen;
  Updater updater(seen, "u");
  mono->Register(updater);
  Step();
  engine->GetTime().SetTimeScale(0.5f);
  Step();
  // A scale of zero does not skip the updaters: they are called with a delta of 0.
  engine->GetTime().SetTimeScale(0);
  Step();
  // The updater is a local of this test while the engine lives until TearDown. The step after this
  // adds no fourth entry.
  mono->UnRegister(updater);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{Seen("u", kFrame), Seen("u", kFrame * 0.5f), Seen("u", 0)}));
}

TEST_F(TimeServiceMonoTest, AComponentDestroyedWithoutUnregisteringIsPassedOver) {
  ComponentUpdater::updates = 0;
  auto* updater = engine->CreateObject("updater")->AddComponent<ComponentUpdater>();
  mono->Register(*updater);
  Step();
  EXPECT_EQ(ComponentUpdater::updates, 1);
  // The component never unregisters, so the service itself has to notice that it is gone. Its
  // count goes from 1 to 2 in the frame that still has it, and the two frames after that add
  // nothing.
  engine->Destroy(&updater->GetObject());
  Step(3);  // destroyed at the end of the first of these frames
  EXPECT_EQ(ComponentUpdater::updates, 2);
}

}  // namespace
}  // namespace rf::test
