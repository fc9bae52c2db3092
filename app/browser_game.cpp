#include "app/browser_game.h"

#ifdef __EMSCRIPTEN__
#include <random>
#include <sstream>

#include <emscripten.h>

#include "app/engine_game.h"
#include "app/engine_page.h"
#include "app/game_setup.h"
#include "device/device_locales.h"
#include "flow/language_choice.h"
#include "hosts/browser/web_host.h"
#include "kernel/preferences.h"
#include "kernel/text/texts.h"
#include "services/ads_system.h"
#include "services/no_ads_provider.h"

// clang-format off
EM_JS(void, show_failure, (const char* text), {
  if (Module.ropefallFail) Module.ropefallFail(UTF8ToString(text));
});
// clang-format on

namespace rf {

int RunBrowserGame(const std::string& dataDir, const std::string& language, int sceneIndex,
                   const std::string& scenePath, const std::string& levelLink, const std::optional<std::string>& edit) {
  EngineOptions options;
  options.dataDir = dataDir.empty() ? Preferences::DefaultDataDir() : dataDir;
  options.seed = std::random_device{}();
  auto engine = CreateGameEngine(options);
  // A page has no ad network: hints are paid with money.
  AdsSystem::InstallProvider(std::make_unique<NoAdsProvider>());
  auto game = std::make_unique<EngineGame>(*engine);
  auto page = std::make_unique<EnginePage>(*engine);
  auto host = std::make_unique<WebHost>(*game, *page);
  LanguageChoice::Apply(*engine, language, DeviceLocales::Preferred());
  // Standard error reaches only the console; a start that fails is said on the page too.
  std::ostringstream why;
  const bool started = edit ? StartEditor(*engine, *edit, levelLink, why)
                            : LoadStartScene(*engine, sceneIndex, scenePath, levelLink, why);
  if (!started || !engine->LoadFailures().empty()) {
    std::string text = why.str().empty() ? engine->LoadFailures().front() : why.str();
    if (text.rfind("ropefall: ", 0) == 0) text.erase(0, 10);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    show_failure(engine->GetTexts().Format("web.level_failed", {text}).c_str());
    return 1;
  }
  host->Start();
  // All live as long as the page: its animation frames call the host from now on.
  host.release();
  page.release();
  game.release();
  engine.release();
  return 0;
}

}  // namespace rf
#endif
