#include "hosts/window/frame_pacer.h"

#include <algorithm>

namespace rf {

void FramePacer::Configure(int targetFrameRate, bool /*vsync*/, int refreshRate) {
  // A renderer may report vsync and not wait for it (the software one does), so the
  // flag changes nothing: frames are held to the target from the clock alone.
  if (targetFrameRate > 0) {
    _rate = targetFrameRate;
  } else {
    _rate = refreshRate > 0 ? refreshRate : kFallbackRate;
  }
}

FramePacer::Clock::duration FramePacer::WaitBefore(Clock::time_point now) const {
  // A frame that a real vsync held until just before its beat starts at once; the beat
  // stays steady, so the rate is still the target.
  if (!_started || _rate <= 0 || now + kSlack >= _next) return Clock::duration::zero();
  return _next - now;
}

float FramePacer::BeginFrame(Clock::time_point now) {
  float delta = 1.0f / 60.0f;
  if (_started) delta = std::clamp(std::chrono::duration<float>(now - _last).count(), 0.0f, kMaxDelta);
  if (_rate > 0) {
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _rate));
    // Keep a steady beat, but never try to catch up on frames already missed.
    _next = (_started && now - _next < period) ? _next + period : now + period;
  }
  _last = now;
  _started = true;
  return delta;
}

}  // namespace rf
