// Routines' frames and states come from blocks kept by size on each thread: a block given
// back serves the next request of its size, sizes beyond the kept ones go to the heap, and
// routines started and ended over and over keep reusing the same few blocks.
#include "kernel/routine_frames.h"

#include <set>
#include <thread>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

TEST(RoutineFramesTest, AGivenBlockServesTheNextRequestOfItsSizeOnly) {
  struct Case {
    std::size_t given, asked;
    bool reused;
  };
  constexpr std::size_t kStep = RoutineFrames::kStep;
  const Case cases[] = {
      {kStep, kStep, true},         {kStep, 1, true},
      {kStep + 1, 2 * kStep, true}, {kStep, kStep + 1, false},
      {3 * kStep, kStep, false},    {RoutineFrames::kLargestKept, RoutineFrames::kLargestKept, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.given << " given, " << c.asked << " asked");
    void* block = RoutineFrames::Take(c.given);
    RoutineFrames::Give(block, c.given);
    void* next = RoutineFrames::Take(c.asked);
    EXPECT_EQ(next == block, c.reused);
    RoutineFrames::Give(next, c.asked);
  }
  // Beyond the largest kept size nothing is kept for reuse.
  const std::size_t before = RoutineFrames::KeptOnThisThread();
  RoutineFrames::Give(RoutineFrames::Take(RoutineFrames::kLargestKept + 1), RoutineFrames::kLargestKept + 1);
  EXPECT_EQ(RoutineFrames::KeptOnThisThread(), before);
}

TEST(RoutineFramesTest, EachThreadKeepsItsOwnBlocks) {
  void* mine = RoutineFrames::Take(100);
  RoutineFrames::Give(mine, 100);
  void* theirs = nullptr;
  std::thread([&] {
    theirs = RoutineFrames::Take(100);
    RoutineFrames::Give(theirs, 100);
  }).join();
  EXPECT_NE(theirs, mine) << "another thread took a block kept by this one";
  EXPECT_EQ(RoutineFrames::Take(100), mine);
  RoutineFrames::Give(mine, 100);
}

class Pulse : public Behaviour {
  RF_CLASS(Pulse, Behaviour)

 public:
  int beats = 0;
  Routine Beat() {
    co_await NextFrame{};
    ++beats;
  }
};
RF_DEFINE_CLASS(Pulse, "Pulse") {}

class RoutineReuseTest : public EngineFixture {};

TEST_F(RoutineReuseTest, RoutinesStartedAndEndedAgainReuseTheirBlocks) {
  auto* pulse = engine->CreateObject("pulse")->AddComponent<Pulse>();
  Step();
  std::set<std::size_t> kept;
  for (int round = 0; round < 20; ++round) {
    RoutineHandle h = pulse->StartRoutine(pulse->Beat());
    EXPECT_TRUE(h.Running());
    Step(2);
    EXPECT_FALSE(h.Running());
    if (round > 0) kept.insert(RoutineFrames::KeptOnThisThread());
  }
  EXPECT_EQ(pulse->beats, 20);
  EXPECT_EQ(kept.size(), 1u) << "routines ended and started again kept taking new blocks";
}

}  // namespace
}  // namespace rf::test
