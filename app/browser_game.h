#pragma once
#include <optional>
#include <string>

namespace rf {

// Plays the game in a browser page: the start scene is loaded and the page's animation
// frames run the game from then on, after this has returned 0. The data folder is the one
// the page keeps in the browser's storage. With `edit` the level editor opens instead, on
// that file, the level link's level, or a new level. 1, with a message, on a bad start
// scene or a link the editor cannot open.
int RunBrowserGame(const std::string& dataDir, const std::string& language, int sceneIndex,
                   const std::string& scenePath, const std::string& levelLink = "",
                   const std::optional<std::string>& edit = std::nullopt);

}  // namespace rf
