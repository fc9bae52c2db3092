#pragma once
// Runs a callback later, after seconds of scaled game time or on the next frame. The waits
// are routines of this component: deactivating or destroying its object cancels them.
#include "core/wait_callback.h"
#include "kernel/behaviour.h"
#include "kernel/routine.h"

namespace rf {

class WaitSystem : public Behaviour {
  RF_CLASS(WaitSystem, Behaviour)

 public:
  WaitSystem() = default;

  // Each returns the routine's handle, which can stop it before the callback runs. An
  // absent callback is refused with a log line and an empty handle.
  RoutineHandle WaitRoutine(float seconds, WaitCallback callBack);
  RoutineHandle WaitFrameRoutine(WaitCallback callBack);

 private:
  Routine WaitRoutine_internal(float seconds, WaitCallback callBack);
  Routine WaitFrameRoutine_internal(WaitCallback callBack);
  // Calls a callback that is bound to a live object; one bound to no object is dropped,
  // and so is one whose object was destroyed during the wait. A failure is logged.
  static void ValidateAndInvokeCallBack(const WaitCallback& callBack);
  bool Refused(const WaitCallback& callBack, const char* operation) const;
};

}  // namespace rf
