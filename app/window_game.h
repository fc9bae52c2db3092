#pragma once
#include <string>

namespace rf {

// Plays the game in a window until the player quits; returns the exit status. Without
// a display it says so in one line that points to --headless, and returns 1.
int RunWindowGame(const std::string& dataDir, int sceneIndex, const std::string& scenePath,
                 const std::string& levelLink = "");

}  // namespace rf
