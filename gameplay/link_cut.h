#pragma once
// The one way a rope link is cut, by the blade or by a beam: the weight lets go of that
// link's rope, the rope fades a second later, the cut particles burst at the place of the
// cut, and the link's object is destroyed at the end of the frame.
#include <functional>

#include "base/math_types.h"

namespace rf {

class SceneObject;
class SignalBus;

class LinkCut {
 public:
  // Cuts the link on `cut` at `at` (z is taken as 0). `afterRelease` runs once the weight
  // has dropped the rope and before the fade is scheduled. A link without a joint is cut
  // without a release; an object that is no link is left alone (false).
  static bool Apply(SceneObject& cut, SignalBus* bus, Vector3 at, const std::function<void()>& afterRelease = {});
};

}  // namespace rf
