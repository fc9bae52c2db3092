/*
 * Checks how FramePacer turns a target rate and a vsync flag into an effective rate, a frame delta
 * and a wait. The tests pass in the time points themselves, so no real clock or sleep is involved.
 * Configure comes first, then BeginFrame sets the beat that WaitBefore measures from.
 */
#include <gtest/gtest.h>

#include "platform/window/frame_pacer.h"

namespace rf {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(WindowFramePacerTest, TheTargetRateOrVsyncPacesFrames) {
  struct Case {
    int target;
    bool vsync;
    int rate;
  };
  // A positive target wins even with vsync on. Without one, vsync gives 0, no rate to wait for,
  // and no vsync falls back to 60.
  for (const Case& c : {Case{60, true, 60}, Case{30, true, 30}, Case{-1, true, 0}, Case{-1, false, 60}, Case{0, false, 60}}) {
    FramePacer p;
    p.Configure(c.target, c.vsync);
    EXPECT_EQ(p.EffectiveRate(), c.rate) << c.target << " " << c.vsync;
  }
}

TEST(WindowFramePacerTest, FramesStartOnAStepBeatWithoutCatchingUp) {
  FramePacer p;
  p.Configure(50, false);  // 20 ms a frame
  Clock::time_point t0{};
  EXPECT_NEAR(p.BeginFrame(t0), 1.0f / 60, 1e-6) << "the first delta is one frame";
  EXPECT_EQ(p.WaitBefore(t0 + milliseconds(5)), milliseconds(15));
  EXPECT_NEAR(p.BeginFrame(t0 + milliseconds(20)), 0.020f, 1e-6);
  // A frame that ran long starts the next at once, and the beat restarts from there.
  EXPECT_EQ(p.WaitBefore(t0 + milliseconds(70)), Clock::duration::zero());
  EXPECT_NEAR(p.BeginFrame(t0 + milliseconds(70)), 0.050f, 1e-6);
  // The beat runs from 70, so the next frame is due at 90 and 15 ms remain. On the old grid of 20,
  // 40, 60, 80 it would be 5.
  EXPECT_EQ(p.WaitBefore(t0 + milliseconds(75)), milliseconds(15));
}

TEST(WindowFramePacerTest, AStallIsNotOneHugeStep) {
  FramePacer p;
  p.Configure(60, true);
  Clock::time_point t0{};
  p.BeginFrame(t0);
  EXPECT_FLOAT_EQ(p.BeginFrame(t0 + std::chrono::seconds(3)), FramePacer::kMaxDelta);
}

TEST(WindowFramePacerTest, VsyncAloneNeverWaitsHere) {
  FramePacer p;
  p.Configure(-1, true);
  p.BeginFrame(Clock::time_point{});
  EXPECT_EQ(p.WaitBefore(Clock::time_point{} + milliseconds(1)), Clock::duration::zero());
}

}  // namespace
}  // namespace rf
