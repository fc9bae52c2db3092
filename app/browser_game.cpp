#include "app/browser_game.h"

#ifdef __EMSCRIPTEN__
#include "app/browser_start.h"

namespace rf {

int RunBrowserGame(const std::string& dataDir, const std::string& language, int sceneIndex,
                   const std::string& scenePath, const std::string& levelLink, const std::optional<std::string>& edit) {
  auto* start = new BrowserStart({dataDir, language, sceneIndex, scenePath, levelLink, edit});
  start->Begin();  // frees itself once the page's frames run, or once a step has failed
  return 0;
}

}  // namespace rf
#endif
