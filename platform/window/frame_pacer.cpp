/*
 * Works out when the next frame may start and how long the last one took, but does no sleeping
 * itself. The caller waits for WaitBefore, then passes the actual start time to BeginFrame.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>

namespace rf {

void FramePacer::Configure(int targetFrameRate, bool vsync, int refreshRate) {
  int refresh = refreshRate > 0 ? refreshRate : kFallbackRate;
  // The + 1 lets a target of 59 on a 60 Hz display count as the display's rate.
  bool vsyncPaces = vsync && (targetFrameRate <= 0 || targetFrameRate + 1 >= refresh);
  if (vsyncPaces) {
    _rate = 2 * refresh;
  } else {
    _rate = targetFrameRate > 0 ? targetFrameRate : kFallbackRate;
  }
}

FramePacer::Clock::duration FramePacer::WaitBefore(Clock::time_point now) const {
  if (!_started || _rate <= 0 || now >= _next) return Clock::duration::zero();
  return _next - now;
}

float FramePacer::BeginFrame(Clock::time_point now) {
  float delta = 1.0f / 60.0f;
  if (_started) delta = std::clamp(std::chrono::duration<float>(now - _last).count(), 0.0f, kMaxDelta);
  if (_rate > 0) {
    // With a 10 ms period, a start 4 ms late keeps the beat, leaving 6 ms to the next; one 12 ms
    // late restarts the beat from now.
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _rate));
    // Keep a steady beat, but never try to catch up on frames already missed.
    _next = (_started && now - _next < period) ? _next + period : now + period;
  }
  _last = now;
  _started = true;
  return delta;
}

}  // namespace rf
