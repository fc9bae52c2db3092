#include "app/game_setup.h"

#include "app/game_classes.h"

namespace rf {

void ConfigureGamePhysics(Engine& engine) {
  engine.Physics().SetIterations(8, 3);
}

std::unique_ptr<Engine> CreateGameEngine(EngineOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  RegisterGameClasses(engine->Registry());
  ConfigureGamePhysics(*engine);
  engine->LoadBuildList();
  return engine;
}

}  // namespace rf
