/*
 * Encodes a level file as link text, then loads that text into a throwaway engine and prints it
 * only if the load succeeds.
 */
#include "app/link_command.h"

#include "app/game_setup.h"
#include "base/log.h"
#include "base/private_folder.h"
#include "kernel/level_link.h"
#include "kernel/level_loader.h"

namespace rf {

int RunLinkEncode(const std::string& file, std::ostream& out, std::ostream& err) {
  Log::SetEcho(false);
  // Declared before the engine, so the folder outlives the engine that uses it.
  PrivateFolder data("ropefall-link");
  EngineOptions options;
  options.dataDir = data.Path();
  auto engine = CreateGameEngine(options);
  try {
    const std::string text = EncodeLevelLink(LevelLoader::ParseFile(file, file), *engine);
    LoadLevelLinkNow(*engine, text);
    // A failed load is also recorded in the engine's list, so the lack of an exception is not
    // enough.
    if (!engine->LoadFailures().empty()) {
      err << "ropefall: " << file << " does not load as a level: " << engine->LoadFailures().front() << "\n";
      return 1;
    }
    out << text << "\n";
    return 0;
  } catch (const LevelError& e) {
    err << "ropefall: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace rf
