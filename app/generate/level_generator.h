#pragma once
// Makes one level and its winning script from a seed: lays out a level (LevelLayout),
// searches for a script that wins it (the engine of verify --search), puts three stars on
// the path of the winning run (StarPath), and keeps it only when the level left alone
// does not win, the script wins with three stars, the deciding stroke has a window of at
// least kMinWindow frames (the stars one of FairnessGates::kStarsWindow) and the level's
// difficulty figure (README "Difficulty") lies within Tolerance of the one asked for;
// else it lays out the next attempt. The same seed and difficulty give the same two texts
// on every run.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace rf {

struct GeneratedLevel {
  std::string level;   // the scene file's text
  std::string script;  // the winning input script
  double difficulty = 0;
  int window = 0;       // frames
  int starsWindow = 0;  // frames the deciding stroke may move and still collect all stars
  int attempt = 0;
};

class LevelGenerator {
 public:
  static constexpr int kMinWindow = 10;
  static constexpr double kDefaultDifficulty = 3;
  // How near the figure must come: a third of the one asked for, at least one.
  static double Tolerance(double difficulty) { return difficulty / 3 > 1 ? difficulty / 3 : 1; }
  static constexpr int kAttempts = 24;
  // A generated level is simple: its search stops after this many scripts.
  static constexpr size_t kSearchCandidates = 400;

  LevelGenerator(uint64_t seed, double difficulty) : _seed(seed), _difficulty(difficulty) {}

  // None when no attempt passed; progress lines go to `progress`.
  std::optional<GeneratedLevel> Run(std::ostream& progress) const;

 private:
  // One attempt on the scene file `scenePath`; none, with the reason in `why`, when it fails.
  std::optional<GeneratedLevel> Attempt(int attempt, const std::string& scenePath, std::string& why) const;

  uint64_t _seed;
  double _difficulty;
};

}  // namespace rf
