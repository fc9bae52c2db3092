#pragma once
// Checks the shipped levels: each level's solution (assets/solutions/<scene name>.input)
// must win it headless, its stars solution (<scene name>.stars.input) must win it with
// every star, and tapping to start and then doing nothing must neither win nor collect
// a star.
#include <ostream>
#include <string>
#include <vector>

namespace rf {

struct LevelCheck {
  int index = 0;
  std::string path;
  std::string solution;
  std::string solutionOutcome;  // what the solution gave
  std::string idleOutcome;      // what doing nothing gave
  int idleStars = 0;            // stars collected by doing nothing
  int starsPlaced = 0;          // stars in the level
  std::string starsSolution;    // empty for a level without stars
  std::string starsOutcome;     // what the stars solution gave
  int starsCollected = 0;       // and with how many stars
  std::string problem;          // empty when the level is fine
};

class LevelVerifier {
 public:
  // Frames a run may take beyond the solution's last event.
  static constexpr long kSettleFrames = 600;

  // Every level of the build list, on `workers` threads (0: one per core); the checks come
  // back in build order whatever the count. A level that cannot be checked throws, the
  // first in build order.
  std::vector<LevelCheck> CheckAll(unsigned workers = 0);
  // One level, by build index or scene name; throws when the build list has no such level.
  LevelCheck CheckOne(const std::string& level);
  // The game's build list; index 0 is the boot scene.
  static std::vector<std::string> BuildList();
  // The build index of a level named by its build index, its scene path or its scene
  // name; throws when the build list has no such level.
  static int FindLevel(const std::vector<std::string>& buildList, const std::string& level);
  LevelCheck Check(int buildIndex, const std::string& path);
  // A repository path in the source tree this program was built from.
  static std::string SourceFile(const std::string& relative);
  // Prints one line a level; returns true when every level passed.
  static bool Report(const std::vector<LevelCheck>& checks, std::ostream& out);
};

}  // namespace rf
