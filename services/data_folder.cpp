/*
 * Reads the folder from the engine's options at each call, taking an empty string as none given.
 */
#include "services/data_folder.h"

#include "kernel/engine.h"
#include "kernel/preferences.h"

namespace rf {

std::string DataFolder(const Engine& engine) {
  const std::string& folder = engine.Options().dataDir;
  return folder.empty() ? Preferences::DefaultDataDir() : folder;
}

}  // namespace rf
