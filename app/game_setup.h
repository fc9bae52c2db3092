#pragma once
#include <memory>

#include "platform/engine.h"

namespace rf {

// An engine with every game class registered and the build list read.
std::unique_ptr<Engine> CreateGameEngine(EngineOptions options);

// The physics settings every level is made for.
void ConfigureGamePhysics(Engine& engine);

// The player's SOUND and MUSIC switches, asked at every sound and every frame.
void ConfigureGameAudio(Engine& engine);

}  // namespace rf
