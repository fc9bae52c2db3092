#pragma once
// Frame pacing for the window, from the clock: frames start 1/target seconds apart (the
// display's rate when the game sets no target), never faster, whatever the renderer says
// of vsync. The delta handed to the game is the real time between frame starts, capped
// so a stall is not one huge step.
#include <chrono>

namespace rf {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float kMaxDelta = 0.1f;
  // The cap used when nothing else limits the frame rate (no target, no vsync).
  static constexpr int kFallbackRate = 60;
  // A frame this close to its beat is not held back.
  static constexpr std::chrono::microseconds kSlack{500};

  // target <= 0: no rate of its own (the game's "-1"); refresh 0: not known. vsync is
  // what the renderer claims; it is not trusted.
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
