#pragma once
// Whether the primary pointer is over an interface element.
#include <vector>

#include "kernel/ui/event_system.h"

namespace rf {

class Engine;

class UiHelper {
 public:
  // The interface elements under the pointer, frontmost first. The list is shared and
  // valid until the next call; empty without an event system.
  static const std::vector<RaycastResult>& RaycastMouse(Engine& engine);
  // True when some element is under the pointer.
  static bool IsOnUi(Engine& engine);

 private:
  static std::vector<RaycastResult>& Results();
};

}  // namespace rf
