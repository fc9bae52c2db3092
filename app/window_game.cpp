/*
 * Builds an engine, opens a window on it, loads either the editor or a start scene, and then runs
 * frames until the host says to stop. Only that last way out returns 0; a failed load or a missing
 * display returns 1.
 */
#include "app/window_game.h"

#include <iostream>

#include "app/engine_game.h"
#include "app/game_setup.h"
#include "device/device_locales.h"
#include "flow/language_choice.h"
#include "hosts/window/window_host.h"
#include "kernel/preferences.h"
#include "kernel/text/texts.h"

namespace rf {

int RunWindowGame(const std::string& dataDir, const std::string& language, int sceneIndex, const std::string& scenePath,
                  const std::string& levelLink, const std::optional<std::string>& edit) {
  EngineOptions options;
  options.dataDir = dataDir.empty() ? Preferences::DefaultDataDir() : dataDir;
  options.seed = std::random_device{}();
  auto engine = CreateGameEngine(options);
  EngineGame game(*engine);
  try {
    WindowHost host(game);
    LanguageChoice::Apply(*engine, language, DeviceLocales::Preferred());
    if (edit) {
      if (!StartEditor(*engine, *edit, levelLink)) return 1;
    } else if (!LoadStartScene(*engine, sceneIndex, scenePath, levelLink)) {
      return 1;
    }
    // A level that cannot be loaded is shown to the player; the scene before plays on.
    const auto& failures = engine->LoadFailures();
    // A failure from loading the start scene or the editor ends the run before the first frame,
    // with just the first entry shown.
    if (!failures.empty()) {
      host.ShowError(engine->GetTexts().Get("error.level_title"), failures.front());
      return 1;
    }
    // Marks how far the list has been reported, so an entry is shown once: if a frame brings it
    // from 1 to 3 entries, entries 1 and 2 come up.
    size_t shown = 0;
    while (host.RunFrame()) {
      for (; shown < failures.size(); ++shown)
        host.ShowError(engine->GetTexts().Get("error.level_title"), failures[shown]);
    }
    return 0;
  } catch (const NoDisplayError& e) {
    std::cerr << "ropefall: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace rf
