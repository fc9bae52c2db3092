/*
 * Asks the engine's event system what lies under the pointer and keeps the answer in one list per
 * thread.
 */
#include "flow/ui_helper.h"

#include <algorithm>

#include "kernel/engine.h"

namespace rf {

std::vector<RaycastResult>& UiHelper::Results() {
  thread_local std::vector<RaycastResult> results;  // one per game thread (verify plays several at once)
  return results;
}

const std::vector<RaycastResult>& UiHelper::RaycastMouse(Engine& engine) {
  std::vector<RaycastResult>& results = Results();
  // Emptied before the event system is looked up, so without one the caller gets no hits instead
  // of the last call's.
  results.clear();
  if (EventSystem* events = EventSystem::Current(engine)) {
    PointerEvent pointer;
    pointer.pointerId = -1;
    pointer.position = engine.GetInput().PointerPosition();
    events->RaycastAll(pointer, results);
  }
  return results;
}

bool UiHelper::IsOnUi(Engine& engine) {
  const auto& results = RaycastMouse(engine);
  return std::any_of(results.begin(), results.end(), [](const RaycastResult& r) { return r.IsValid(); });
}

}  // namespace rf
