#include "app/game_classes.h"

#include "app/demo/demo_goal.h"
#include "gameplay/gameplay_classes.h"

namespace rf {

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add<DemoGoal>();
  RegisterGameplayClasses(registry);
}

}  // namespace rf
