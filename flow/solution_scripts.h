#pragma once
// Where a level's solution scripts live, for everything that plays or shows them (the
// hint's ghost, the checks and measures of verify, the editor's found script): a shipped
// scene assets/scenes/NAME.json has them at assets/solutions/NAME.input and
// NAME.stars.input; a scene anywhere else has them beside itself.
#include <string>

namespace rf {

class SolutionScripts {
 public:
  static constexpr const char* kPlainSuffix = ".input";
  static constexpr const char* kStarsSuffix = ".stars.input";

  // The plain script (the stars script when `stars`) of the scene at `scenePath`,
  // relative when the scene's path is.
  static std::string PathFor(const std::string& scenePath, bool stars = false);
  // Whether a script's file name marks it as a three-star path.
  static bool IsStarsScript(const std::string& scriptPath);
};

}  // namespace rf
