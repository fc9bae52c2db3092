#pragma once
// The player's data folder of an engine, where the services keep their files.
#include <string>

namespace rf {

class Engine;

// The engine's data folder, or the default one when the engine was given none (the same
// folder its preferences use).
std::string DataFolder(const Engine& engine);

}  // namespace rf
