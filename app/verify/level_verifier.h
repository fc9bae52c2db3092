#pragma once
// Checks the shipped levels: each level's solution (assets/solutions/<scene name>.input)
// must win it headless, and tapping to start and then doing nothing must not.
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
  std::string problem;          // empty when the level is fine
};

class LevelVerifier {
 public:
  // Frames a run may take beyond the solution's last event.
  static constexpr long kSettleFrames = 600;

  std::vector<LevelCheck> CheckAll();
  // One level, by build index or scene name; throws when the build list has no such level.
  LevelCheck CheckOne(const std::string& level);
  LevelCheck Check(int buildIndex, const std::string& path);
  static std::string SolutionPath(const std::string& scenePath);
  // Prints one line a level; returns true when every level passed.
  static bool Report(const std::vector<LevelCheck>& checks, std::ostream& out);
};

}  // namespace rf
