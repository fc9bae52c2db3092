#pragma once
#include <iostream>
#include <memory>
#include <string>

#include "kernel/engine.h"

namespace rf {

// An engine with every game class registered and the build list read. Natively its sound
// effects are read beforehand, unless `prepareSounds` is false (a run that plays none).
std::unique_ptr<Engine> CreateGameEngine(EngineOptions options, bool prepareSounds = true);
// The same in two halves, for a start made in steps (a page's): the engine with the game's
// classes, then the rest of its setup (physics, sound, the build list, the launchers).
std::unique_ptr<Engine> NewGameEngine(EngineOptions options);
void SetUpGameEngine(Engine& engine, bool prepareSounds = true);

// Loads the scene a player's session starts with: the level link when one is given, else
// the scene file when one is named, else the build list's scene at the index. False, with
// a line on `err`, when the index is outside the build list or the link cannot be decoded.
// A level named by index is the player's own on a fresh data folder (LevelReplay::StartAt).
bool LoadStartScene(Engine& engine, int sceneIndex, const std::string& scenePath, const std::string& levelLink = "",
                    std::ostream& err = std::cerr);

// Opens the level editor on a level file (a new level when the path is empty), or on a
// level link's level as a new level when a link is given. False, with a line on `err`,
// when the link cannot be decoded or its level would be refused.
bool StartEditor(Engine& engine, const std::string& path, const std::string& levelLink = "",
                 std::ostream& err = std::cerr);

// The physics settings every level is made for.
void ConfigureGamePhysics(Engine& engine);

// The player's SOUND and MUSIC switches, asked at every sound and every frame.
void ConfigureGameAudio(Engine& engine);

// The folder of the sound recipes: what the page makes its sounds from, and natively the
// list of the sounds the build made into files from them.
std::string SoundRecipeFolder(const Engine& engine);

}  // namespace rf
