/*
 * Fills the registry it is given with the demo goal and then passes it to one registration
 * function after another, from core to samples; it keeps no state of its own.
 */
#include "app/game_classes.h"

#include "app/demo/demo_goal.h"
#include "core/core_classes.h"
#include "flow/flow_classes.h"
#include "gameplay/gameplay_classes.h"
#include "samples/samples_classes.h"
#include "services/services_classes.h"
#include "util/util_classes.h"

namespace rf {

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add<DemoGoal>();
  RegisterCoreClasses(registry);
  RegisterGameplayClasses(registry);
  RegisterFlowClasses(registry);
  RegisterServicesClasses(registry);
  RegisterUtilClasses(registry);
  RegisterSamplesClasses(registry);
}

}  // namespace rf
