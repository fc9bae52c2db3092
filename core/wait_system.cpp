/*
 * Turns a callback into a routine that waits once and then calls it. The public methods refuse an
 * absent callback before any routine starts; the internal coroutines wait for the given seconds or
 * for the next frame, and both end in the same check of the target.
 */
#include "core/wait_system.h"

#include <fmt/format.h>

#include "base/internal_check.h"
#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(WaitSystem, "WaitSystem") {}

RoutineHandle WaitSystem::WaitRoutine(float seconds, WaitCallback callBack) {
  if (Refused(callBack, "WaitRoutine")) return {};
  return StartRoutine(WaitRoutine_internal(seconds, std::move(callBack)));
}

RoutineHandle WaitSystem::WaitFrameRoutine(WaitCallback callBack) {
  if (Refused(callBack, "WaitFrameRoutine")) return {};
  return StartRoutine(WaitFrameRoutine_internal(std::move(callBack)));
}

bool WaitSystem::Refused(const WaitCallback& callBack, const char* operation) const {
  if (callBack.Present()) return false;
  Log::Error(fmt::format("WaitSystem.{} on \"{}\" was given no callback; nothing was started.", operation,
                         GetObject().Name()));
  return true;
}

// The callback is taken by value so that the coroutine frame owns it across the wait; a reference
// would dangle once WaitRoutine returned.
Routine WaitSystem::WaitRoutine_internal(float seconds, WaitCallback callBack) {
  co_await WaitSeconds{seconds};
  ValidateAndInvokeCallBack(callBack);
}

Routine WaitSystem::WaitFrameRoutine_internal(WaitCallback callBack) {
  co_await NextFrame{};
  ValidateAndInvokeCallBack(callBack);
}

void WaitSystem::ValidateAndInvokeCallBack(const WaitCallback& callBack) {
  RF_ASSERT(callBack.Present());  // absent ones are refused before the wait starts
  if (!callBack.Bound() || !callBack.TargetAlive()) return;
  Guard(*callBack.Target(), "A wait callback", [&] { callBack.Invoke(); });
}

}  // namespace rf
