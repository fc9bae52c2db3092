#include "app/game_classes.h"

#include "app/demo/demo_goal.h"

namespace rf {

void RegisterGameClasses(ClassRegistry& registry) {
  registry.Add<DemoGoal>();
}

}  // namespace rf
