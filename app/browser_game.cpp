#include "app/browser_game.h"

#ifdef __EMSCRIPTEN__
#include <random>

#include "app/game_setup.h"
#include "platform/preferences.h"
#include "platform/web/web_host.h"
#include "services/ads_system.h"
#include "services/no_ads_provider.h"

namespace rf {

int RunBrowserGame(const std::string& dataDir, int sceneIndex, const std::string& scenePath) {
  EngineOptions options;
  options.dataDir = dataDir.empty() ? Preferences::DefaultDataDir() : dataDir;
  options.seed = std::random_device{}();
  auto engine = CreateGameEngine(options);
  // A page has no ad network: hints are paid with money.
  AdsSystem::InstallProvider(std::make_unique<NoAdsProvider>());
  auto host = std::make_unique<WebHost>(*engine);
  if (!LoadStartScene(*engine, sceneIndex, scenePath)) return 1;
  host->Start();
  // Both live as long as the page: its animation frames call the host from now on.
  host.release();
  engine.release();
  return 0;
}

}  // namespace rf
#endif
