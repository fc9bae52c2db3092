/*
 * Measures the gap between updates on the wall clock rather than by summing deltas, so time when
 * no frame ran counts too.
 */
#include "services/missing_detector.h"

#include "persistence/savable_api.h"
#include "services/time_service.h"

namespace rf {

MissingDetector::MissingDetector(SavableAPI& savableApi, TimeService& timeService, uint16_t saveId, Clock clock)
    : _savableApi(savableApi),
      _timeService(&timeService),
      _timeServiceLife(timeService.Life()),
      _id(saveId),
      _clock(std::move(clock)) {
  timeService.Register(*this);
}

MissingDetector::~MissingDetector() {
  // The detector is no engine object, so the listener list cannot tell when it has ended; without
  // this call its pointer would stay there.
  if (!_timeServiceLife.expired()) _timeService->UnRegister(*this);
}

void MissingDetector::OnUpdate(float& /*deltaTime*/) {
  int64_t nowTicks = ToTicks(_clock());
  int64_t stored = _savableApi.GetLong(_id, nowTicks);
  // A stored value that is no moment (a damaged or foreign entry) starts afresh.
  if (IsDateTimeTicks(stored)) {
    double seconds = static_cast<double>(nowTicks - stored) / static_cast<double>(kTicksPerSecond);
    if (seconds > 1.0) FireMissingEvent(seconds);
  }
  // Stored after the handlers ran, whatever the gap; a clock set back gives negative seconds and
  // reports nothing.
  _savableApi.SaveLong(_id, nowTicks);
}

void MissingDetector::FireMissingEvent(double secondsMissing) {
  _list.ForEach("OnMissing", [secondsMissing](IMissingHandler& h) { h.OnMissing(secondsMissing); });
}

}  // namespace rf
