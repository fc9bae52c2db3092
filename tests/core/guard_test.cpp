// Game code that fails, whatever it throws and wherever the engine or the framework
// called it from, is logged once with its class and method and where it was thrown, and
// the game goes on with the next frame.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/signal_bus.h"
#include "core/wait_system.h"
#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/ui/button.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

struct Ping : ISignal {};

bool throwInt = false;

[[gnu::noinline]] void ThrowFromGameCode() {
  if (throwInt) throw 42;
  throw std::runtime_error("broken game code");
}

// Fails from whichever of its entry points a case wires up.
class Faulty : public Behaviour {
  RF_CLASS(Faulty, Behaviour)

 public:
  int failOnFrame = 0;
  int frames = 0;

  void OnPing(const Ping&) { ThrowFromGameCode(); }
  void Fail() { ThrowFromGameCode(); }
  Routine FailNextFrame() {
    co_await NextFrame{};
    ThrowFromGameCode();
  }

 protected:
  void OnFrame() override {
    if (++frames == failOnFrame) ThrowFromGameCode();
  }
};
RF_DEFINE_CLASS(Faulty, "Faulty") {}

// Runs a piece of game code from its per-frame step once, on the first frame.
class Trigger : public Behaviour {
  RF_CLASS(Trigger, Behaviour)

 public:
  std::function<void()> once;
  int frames = 0;

 protected:
  void OnFrame() override {
    ++frames;
    if (auto call = std::exchange(once, nullptr)) call();
  }
};
RF_DEFINE_CLASS(Trigger, "Trigger") {}

struct GuardCase {
  const char* name;
  const char* logged;  // who and what, as the log names them
  std::function<void(Engine&, Faulty&, Trigger&)> arrange;
};
void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

struct Thrown {
  bool asInt;
  const char* what;
};

class GuardTest : public EngineFixture, public ::testing::WithParamInterface<std::tuple<GuardCase, Thrown>> {};

TEST_P(GuardTest, AFailureIsLoggedOnceWithWhoAndWhereAndTheGameGoesOn) {
  const auto& [c, thrown] = GetParam();
  throwInt = thrown.asInt;
  auto* faulty = engine->CreateObject("faulty")->AddComponent<Faulty>();
  auto* trigger = engine->CreateObject("trigger")->AddComponent<Trigger>();
  c.arrange(*engine, *faulty, *trigger);

  Step(3);  // the failure comes in the first or second frame
  const auto lines = log.Lines();
  ASSERT_EQ(log.Count(LogLevel::Error), 1) << "logged once";
  const std::string& text = lines.back().text;
  EXPECT_NE(text.find(c.logged), std::string::npos) << text;
  EXPECT_NE(text.find(thrown.what), std::string::npos) << text;
  EXPECT_NE(text.find("Thrown at"), std::string::npos) << text;
  EXPECT_NE(text.find("ThrowFromGameCode"), std::string::npos) << "the trace shows the thrower: " << text;

  EXPECT_EQ(trigger->frames, 3) << "the frames after the failure ran";
  EXPECT_EQ(faulty->frames, 3);
}

const GuardCase kCases[] = {
    {"per_frame_step", "OnFrame of Faulty on \"faulty\" failed",
     [](Engine&, Faulty& f, Trigger&) { f.failOnFrame = 2; }},
    {"signal_handler", "A handler of rf::test::(anonymous namespace)::Ping of Faulty failed",
     [](Engine&, Faulty& f, Trigger& t) {
       static SignalBus bus;
       bus.Clear();
       bus.Sub(&f, &Faulty::OnPing);
       t.once = [] { bus.Fire(Ping{}); };
     }},
    {"wait_callback", "A wait callback of Faulty failed",
     [](Engine& e, Faulty& f, Trigger&) {
       auto* waits = e.CreateObject("System")->AddComponent<WaitSystem>();
       waits->WaitFrameRoutine(WaitCallback(&f, &Faulty::Fail));
     }},
    {"routine", "A routine of Faulty on \"faulty\" failed",
     [](Engine&, Faulty& f, Trigger&) { f.StartRoutine(f.FailNextFrame()); }},
    {"button_click", "A click listener of Button on \"button\" failed",
     [](Engine& e, Faulty&, Trigger& t) {
       auto* button = e.CreateObject("button")->AddComponent<Button>();
       button->AddListener([] { ThrowFromGameCode(); });
       t.once = [button] { button->Click(); };
     }},
};

INSTANTIATE_TEST_SUITE_P(Sites, GuardTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Thrown{true, "a thrown int"},
                                                              Thrown{false, "broken game code"})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param).asInt ? "_int" : "_runtime_error");
                         });

}  // namespace
}  // namespace rf::test
