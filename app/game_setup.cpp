#include "app/game_setup.h"

#include "app/game_classes.h"
#include "gameplay/layers.h"

namespace rf {

void ConfigureGamePhysics(Engine& engine) {
  PhysicsWorld& physics = engine.Physics();
  // A rope is a chain of some twenty rigid joints, and a correction travels about one
  // link per velocity iteration: at 8/3 a weight swinging on one rope stretches it by
  // 0.15 to 0.25 units (10 to 15 px); at 30/10 by about 0.025, under two pixels.
  physics.SetIterations(30, 10);
  // The cutter takes the first collider its cast reports: trigger zones (fans, finish and
  // death triggers, waiting trigger ropes) must never be that collider.
  physics.SetQueriesHitTriggers(false);
  physics.SetLayerCollision(Layers::RopeLinks, Layers::RopeLinks, false);
  physics.SetLayerCollision(Layers::RopeLinks, Layers::Uncut, false);
}

std::unique_ptr<Engine> CreateGameEngine(EngineOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  RegisterGameClasses(engine->Registry());
  ConfigureGamePhysics(*engine);
  engine->LoadBuildList();
  return engine;
}

}  // namespace rf
