/*
 * Checks WaitSystem, which runs a callback after some seconds of scaled time or on the next frame,
 * and returns a handle that can stop the wait. Tests start waits, advance frames with Step and
 * look at the shared calls list to see when a callback ran. The expected frame counts follow from
 * a step of 1/60 second at time scale 1. Further tests cover how waits end early, through the
 * target object, the wait system's own object or the handle, and how the container supplies the
 * system to a component.
 */
#include "core/wait_system.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/injected_mono.h"
#include "core/mono_di.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

std::vector<std::string> calls;

class Waiter : public Behaviour {
  RF_CLASS(Waiter, Behaviour)

 public:
  std::string label = "waiter";
  void Done() { calls.push_back(label); }
  // Throws before anything is recorded, so a failed callback shows up in the log alone.
  void Fail() { throw std::runtime_error("callback failed"); }
};

// Asks the System template's wait system for a pause, as the finish flow does.
class Pauser : public InjectedMono {
  RF_CLASS(Pauser, InjectedMono)

 public:
  Ref<WaitSystem> _wait;
  void Resume() { calls.push_back("resumed"); }

 protected:
  // _wait is used here without a null check, so injection must have filled it before OnSyncStart
  // runs.
  void OnSyncStart() override { _wait->WaitRoutine(0.25f, WaitCallback(this, &Pauser::Resume)); }
};

RF_DEFINE_CLASS(Waiter, "Waiter") {}
RF_DEFINE_CLASS(Pauser, "Pauser") { d.In("_wait", &Pauser::_wait); }

class WaitSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    system = engine->CreateObject("System")->AddComponent<WaitSystem>();
  }
  Waiter* MakeWaiter(const std::string& label) {
    auto* w = engine->CreateObject(label)->AddComponent<Waiter>();
    w->label = label;
    return w;
  }
  // Frames stepped until calls is no longer empty, up to limit.
  int FramesUntilCalled(int limit) {
    // Counts from 1, so a callback in the first step gives 1; -1 means the limit passed without a
    // call. calls must be empty beforehand, or the answer is 1 whatever the wait does.
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (!calls.empty()) return i;
    }
    return -1;
  }

  WaitSystem* system = nullptr;
};

TEST_F(WaitSystemTest, ATimedWaitEndsAfterItsSecondsOfScaledTime) {
  Waiter* w = MakeWaiter("half");
  RoutineHandle handle = system->WaitRoutine(0.5f, WaitCallback(w, &Waiter::Done));
  EXPECT_TRUE(handle.Running());
  // 0.5 seconds at 1/60 second per frame is 30 frames; at time scale 2 below, a frame counts
  // double and the same wait takes 15.
  EXPECT_EQ(FramesUntilCalled(100), 30);
  EXPECT_FALSE(handle.Running());

  calls.clear();
  engine->GetTime().SetTimeScale(2);
  system->WaitRoutine(0.5f, WaitCallback(w, &Waiter::Done));
  EXPECT_EQ(FramesUntilCalled(100), 15);
}

TEST_F(WaitSystemTest, TimeScaleZeroHoldsATimedWaitButNotAFrameWait) {
  Waiter* timed = MakeWaiter("timed");
  Waiter* frame = MakeWaiter("frame");
  engine->GetTime().SetTimeScale(0);
  system->WaitRoutine(0.1f, WaitCallback(timed, &Waiter::Done));
  system->WaitFrameRoutine(WaitCallback(frame, &Waiter::Done));
  EXPECT_TRUE(calls.empty()) << "nothing runs inside the call";
  Step();
  EXPECT_EQ(calls, std::vector<std::string>{"frame"});
  Step(200);
  EXPECT_EQ(calls, std::vector<std::string>{"frame"});
  engine->GetTime().SetTimeScale(1);
  // Held at scale 0, the timed wait gained nothing from the 200 frames, so it still needs its full
  // 0.1 seconds, which is 6 frames.
  Step(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "timed"}));
}

TEST_F(WaitSystemTest, CallbacksWithoutALiveObjectAreDroppedAndAbsentOnesRefused) {
  Waiter* doomed = MakeWaiter("doomed");
  bool unboundCalled = false;
  system->WaitRoutine(0.05f, WaitCallback(doomed, &Waiter::Done));
  // This callback has a function but no object, and is dropped silently when its frame comes. The
  // empty WaitCallback() below is refused inside the call, with an error and a handle that is not
  // running.
  system->WaitFrameRoutine(WaitCallback(nullptr, [&] { unboundCalled = true; }));
  engine->Destroy(&doomed->GetObject());
  RoutineHandle absent = system->WaitRoutine(1, WaitCallback());
  EXPECT_FALSE(absent.Running());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "WaitSystem.WaitRoutine on \"System\" was given no callback"));
  // Taken after the refusal has been logged, so the later comparison covers just the two dropped
  // callbacks.
  int errors = log.Count(LogLevel::Error);
  // Three frames make up the 0.05 seconds, so the timed wait is due by then and its target is
  // already destroyed.
  Step(3);
  EXPECT_TRUE(calls.empty()) << "a destroyed target is not called";
  EXPECT_FALSE(unboundCalled);
  EXPECT_EQ(log.Count(LogLevel::Error), errors) << "dropped without a word";
}

TEST_F(WaitSystemTest, DeactivatingOrDestroyingTheWaitSystemCancelsItsWaits) {
  // One way to end waits early: end receives the wait system and the handles of its two waits, and
  // uses whichever it needs.
  struct Case {
    const char* name;
    std::function<void(WaitSystem&, std::vector<RoutineHandle>&)> end;
  };
  std::vector<Case> cases = {
      {"deactivate", [](WaitSystem& s, auto&) { s.GetObject().SetActive(false); }},
      // Destruction takes effect at the end of the frame; a wait that ends in that frame still runs.
      {"destroy", [this](WaitSystem& s, auto&) { engine->Destroy(&s.GetObject()); }},
      {"stop by handle",
       [](WaitSystem&, auto& handles) {
         for (auto& h : handles) h.Stop();
       }},
  };
  for (const auto& c : cases) {
    calls.clear();
    auto* waits = engine->CreateObject(c.name)->AddComponent<WaitSystem>();
    Waiter* w = MakeWaiter(c.name);
    // Left alone, these waits would end at frames 6 and 30, so the 60 steps below would show
    // either one still running.
    std::vector<RoutineHandle> handles = {waits->WaitRoutine(0.1f, WaitCallback(w, &Waiter::Done)),
                                          waits->WaitRoutine(0.5f, WaitCallback(w, &Waiter::Done))};
    c.end(*waits, handles);
    Step(60);
    EXPECT_TRUE(calls.empty()) << c.name;
    EXPECT_FALSE(handles[0].Running()) << c.name;
  }
  calls.clear();
  Waiter* w = MakeWaiter("frame");
  auto* waits = engine->CreateObject("frame waits")->AddComponent<WaitSystem>();
  waits->WaitFrameRoutine(WaitCallback(w, &Waiter::Done));
  // Deactivated before the first step, while the frame wait is still pending.
  waits->GetObject().SetActive(false);
  Step(2);
  EXPECT_TRUE(calls.empty()) << "a frame wait is cancelled too";
}

TEST_F(WaitSystemTest, AFailingCallbackIsLoggedAndOtherWaitsGoOn) {
  Waiter* w = MakeWaiter("after");
  // Both waits end in the same frame and the failing one was started first, so "after" in calls
  // shows that the exception did not stop the second.
  system->WaitFrameRoutine(WaitCallback(w, &Waiter::Fail));
  system->WaitFrameRoutine(WaitCallback(w, &Waiter::Done));
  Step();
  EXPECT_EQ(calls, std::vector<std::string>{"after"});
  ASSERT_TRUE(log.Contains(LogLevel::Error, "A wait callback of Waiter failed: callback failed"));
  EXPECT_NE(log.Lines().back().text.find("#"), std::string::npos) << "with a stack trace";
}

TEST_F(WaitSystemTest, TheContainerOffersTheWaitSystemOfTheSystemTemplate) {
  // The JSON below refers to component types by name, so they are registered before it is loaded.
  engine->Registry().Add<MonoDI>();
  engine->Registry().Add<WaitSystem>();
  engine->Registry().Add<Pauser>();
  // WaitSystem sits on a child of the object that holds MonoDI, and Pauser on a separate object,
  // so the reference has to come through the container and not from a neighbouring component.
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}],
      "children": [{"components": [{"type": "WaitSystem"}]}]},
    {"components": [{"type": "Pauser"}]}]})");
  // Pauser waits 0.25 seconds, which is 15 frames.
  EXPECT_EQ(FramesUntilCalled(60), 15);
  EXPECT_EQ(calls, std::vector<std::string>{"resumed"});
}

}  // namespace
}  // namespace rf::test
