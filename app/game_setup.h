#pragma once
#include <memory>
#include <string>

#include "platform/engine.h"

namespace rf {

// An engine with every game class registered and the build list read.
std::unique_ptr<Engine> CreateGameEngine(EngineOptions options);

// Loads the scene a player's session starts with: the scene file when one is named, else
// the build list's scene at the index. False, with a line on standard error, when the
// index is outside the build list. A level named by index is the player's own on a fresh
// data folder (LevelReplay::StartAt).
bool LoadStartScene(Engine& engine, int sceneIndex, const std::string& scenePath);

// The physics settings every level is made for.
void ConfigureGamePhysics(Engine& engine);

// The player's SOUND and MUSIC switches, asked at every sound and every frame.
void ConfigureGameAudio(Engine& engine);

}  // namespace rf
