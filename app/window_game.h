#pragma once
#include <optional>
#include <string>

namespace rf {

// Plays the game in a window until the player quits; returns the exit status. Without
// a display it says so in one line that points to --headless, and returns 1.
// With `edit`, the level editor on that file (a new level when it is empty) instead.
int RunWindowGame(const std::string& dataDir, const std::string& language, int sceneIndex, const std::string& scenePath,
                  const std::string& levelLink = "", const std::optional<std::string>& edit = std::nullopt);

}  // namespace rf
