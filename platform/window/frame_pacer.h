#pragma once
// Frame pacing for the window: frames start 1/target seconds apart, and the delta handed
// to the engine is the real time between frame starts, capped so a stall is not one huge
// step. When vsync is on and the target is the display's rate or none, vsync does the
// waiting; a guard at twice the display's rate keeps a driver that only claims vsync
// from spinning.
#include <chrono>

namespace rf {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float kMaxDelta = 0.1f;
  // The cap used when nothing else limits the frame rate (no target, no vsync).
  static constexpr int kFallbackRate = 60;

  // target <= 0: no rate of its own (the engine's "-1"); refresh 0: not known.
  void Configure(int targetFrameRate, bool vsync, int refreshRate = 0);
  // The rate frames are held to here.
  int EffectiveRate() const { return _rate; }
  // Time to wait at `now` before the next frame may start.
  Clock::duration WaitBefore(Clock::time_point now) const;
  // A frame starts at `now`: the seconds since the previous start (the first is 1/60).
  float BeginFrame(Clock::time_point now);

 private:
  int _rate = kFallbackRate;
  bool _started = false;
  Clock::time_point _last{};
  Clock::time_point _next{};
};

}  // namespace rf
