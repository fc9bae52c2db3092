/*
 * Hands each frame's delta to the owned service, which passes it on to the registered updaters.
 */
#include "services/time_service_mono.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(TimeServiceMono, "TimeServiceMono") {}

void TimeServiceMono::OnFrame() { _timeService.UpdateFromMono(GetTime().Delta()); }

}  // namespace rf
