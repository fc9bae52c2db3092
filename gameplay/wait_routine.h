#pragma once
// The gameplay components' delayed call: a routine that waits seconds of scaled time,
// then calls its action (when one is set). It ends with its owner's object.
#include <functional>

#include "kernel/routine.h"

namespace rf {

inline Routine WaitRoutine(float time, std::function<void()> action) {
  co_await WaitSeconds{time};
  if (action) action();
}

}  // namespace rf
