#pragma once
#include <optional>
#include <string>

namespace rf {

// Plays the game in a browser page: returns 0 at once; the start (the engine, the window,
// the sounds, the start scene) follows in tasks of its own, then the page's
// animation frames run the game. The data folder is the one the page keeps in the
// browser's storage. With `edit` the level editor opens instead, on that file, the level
// link's level, or a new level. A bad start scene or a link the editor cannot open is
// told on the page (Module.ropefallFail), any other failure of the start through
// Module.ropefallStartFailed.
int RunBrowserGame(const std::string& dataDir, const std::string& language, int sceneIndex,
                   const std::string& scenePath, const std::string& levelLink = "",
                   const std::optional<std::string>& edit = std::nullopt);

}  // namespace rf
