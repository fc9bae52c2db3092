/*
 * Settles on a weight at the first frame, preferring one already set over one found in the scene,
 * and passes it to GenerateRope, which a derived rope can override to adjust the result.
 */
#include "gameplay/default_rope.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/scene_object_utils.h"
#include "gameplay/weight.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(DefaultRope, "DefaultRope") {}

void DefaultRope::OnFirstFrame() {
  if (!_targetWeight) {
    auto weights = SceneObjectUtils::Find<Weight>(GetEngine());
    if (!weights.empty()) _targetWeight = Ref<Weight>(weights.front());
  }
  if (!_targetWeight) {
    Log::Warning(
        fmt::format("The rope \"{}\" found no weight in the scene, so it generates nothing.", GetObject().Name()));
    return;
  }
  GenerateRope(*_targetWeight);
}

}  // namespace rf
