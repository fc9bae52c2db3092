/*
 * Passes one local delta by reference through a whole frame's updaters.
 */
#include "services/time_service.h"

namespace rf {

void TimeService::UpdateFromMono(float deltaTime) {
  float delta = deltaTime;
  _list.ForEach("OnUpdate", [&delta](IUpdater& updater) { updater.OnUpdate(delta); });
}

}  // namespace rf
