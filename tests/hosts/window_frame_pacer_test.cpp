#include <gtest/gtest.h>

#include "hosts/window/frame_pacer.h"

namespace rf {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(WindowFramePacerTest, TheTargetRateOrTheDisplaysPacesFramesWhateverVsyncClaims) {
  struct Case {
    int target;
    bool vsync;
    int refresh;
    int rate;  // what this pacer holds frames to
  };
  for (const Case& c : {Case{60, false, 60, 60}, Case{30, true, 60, 30}, Case{60, true, 60, 60},
                        Case{-1, true, 144, 144}, Case{-1, true, 0, 60}, Case{-1, false, 60, 60}, Case{0, false, 0, 60},
                        Case{90, true, 60, 90}, Case{45, true, 144, 45}}) {
    FramePacer p;
    p.Configure(c.target, c.vsync, c.refresh);
    EXPECT_EQ(p.EffectiveRate(), c.rate) << c.target << " " << c.vsync << " " << c.refresh;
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
  EXPECT_EQ(p.WaitBefore(t0 + milliseconds(75)), milliseconds(15));
}

TEST(WindowFramePacerTest, AStallIsNotOneHugeStep) {
  FramePacer p;
  p.Configure(60, true);
  Clock::time_point t0{};
  p.BeginFrame(t0);
  EXPECT_FLOAT_EQ(p.BeginFrame(t0 + std::chrono::seconds(3)), FramePacer::kMaxDelta);
}

TEST(WindowFramePacerTest, AFrameThatVsyncHeldIsNotHeldAgainButAClaimedVsyncIsNotTrusted) {
  FramePacer p;
  p.Configure(60, true, 60);
  Clock::time_point t0{};
  p.BeginFrame(t0);
  EXPECT_EQ(p.WaitBefore(t0 + std::chrono::microseconds(16400)), Clock::duration::zero()) << "on its beat";
  EXPECT_GT(p.WaitBefore(t0 + milliseconds(1)), milliseconds(15)) << "a renderer that does not wait is held";
  // A hundred frames from a renderer that returns at once still take a hundred beats.
  Clock::time_point now = t0;
  for (int i = 0; i < 100; ++i) {
    now += p.WaitBefore(now);
    p.BeginFrame(now);
  }
  EXPECT_GE(now - t0, std::chrono::microseconds(100 * 16600));
}

}  // namespace
}  // namespace rf
