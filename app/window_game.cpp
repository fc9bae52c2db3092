#include "app/window_game.h"

#include <iostream>

#include "app/game_setup.h"
#include "platform/preferences.h"
#include "platform/window/window_host.h"

namespace rf {

int RunWindowGame(const std::string& dataDir, int sceneIndex, const std::string& scenePath) {
  EngineOptions options;
  options.dataDir = dataDir.empty() ? Preferences::DefaultDataDir() : dataDir;
  options.seed = std::random_device{}();
  auto engine = CreateGameEngine(options);
  try {
    WindowHost host(*engine);
    if (!scenePath.empty()) {
      engine->LoadScenePathNow(scenePath);
    } else if (sceneIndex < 0 || sceneIndex >= engine->SceneCount()) {
      std::cerr << "ropefall: --scene-index " << sceneIndex << " is outside the build list (0 to "
                << engine->SceneCount() - 1 << ")\n";
      return 1;
    } else {
      engine->LoadSceneNow(sceneIndex);
    }
    return host.Run();
  } catch (const NoDisplayError& e) {
    std::cerr << "ropefall: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace rf
