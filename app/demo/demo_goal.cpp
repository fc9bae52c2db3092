/*
 * Counts each entry that qualifies, logs it and reports _outcome to the engine.
 */
#include "app/demo/demo_goal.h"

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/physics/collider.h"

namespace rf {

RF_DEFINE_CLASS(DemoGoal, "DemoGoal") {
  d.Field("_outcome", &DemoGoal::_outcome);
  d.Field("_target", &DemoGoal::_target);
}

void DemoGoal::OnTriggerBegin(Collider& other) {
  // When a set _target yields null, no body matches it and nothing is reported.
  if (_target.WasSet() && _target.Get() != &other.GetObject()) return;
  ++_entries;
  Log::Info("\"" + other.GetObject().Name() + "\" reached \"" + GetObject().Name() + "\".");
  GetEngine().Reports().ReportOutcome(_outcome);
}

}  // namespace rf
