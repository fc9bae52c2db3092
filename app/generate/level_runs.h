#pragma once
// The runs the generator judges one laid-out level by, played in child games on every
// core: the level left alone, the win maps of a script, and the fixed random players of
// the difficulty figure (RandomScripts), the last cut short once their share is sure to
// miss the range asked for. The scene file may change between calls; each run reads it
// as it is then.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/verify/child_game.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_map.h"
#include "base/private_folder.h"

namespace rf {

class LevelRuns {
 public:
  static constexpr long kIdleFrames = 1200;

  // Plays in child games on every core, or with `player` when one is given.
  explicit LevelRuns(std::string scenePath, std::unique_ptr<LevelPlayer> player = nullptr);

  // The outcome of the level with the start tap alone: "win", "loss" or "none".
  std::string Untouched();
  // Whether the deciding stroke of `strokes` may have a window of `frames` or more: four
  // runs around its timing, enough to rule out most narrower ones (`frames` >= 3).
  bool MayHaveWindow(const ScriptStrokes& strokes, int frames);
  // Fills the plain and the three-star map of `strokes` from the same runs, as far as
  // their windows and margins go: out from the shipped timing on each side up to the
  // first shift that does not win (the three-star window lies inside the plain one).
  // The shifts beyond, and the start tap's, stay unmeasured.
  void MapWindows(const ScriptStrokes& strokes, WinMap& plain, WinMap& stars);
  // The share of the random players that win, when it lies within [low, high]; none as
  // soon as the runs so far rule that out. The same answer whatever order the runs end in.
  std::optional<double> RandomWins(double low, double high);

 private:
  // Whether the plain window may go on past `reached` shifts on `side` (-1 or +1): every
  // one of them won, and so did the shipped timing.
  static bool WindowOpen(const WinMap& plain, int side, int reached);
  std::string Write(const std::string& script);
  SceneRecord Play(const std::string& script, long frames);

  std::string _scenePath;
  std::unique_ptr<LevelPlayer> _player;
  const LevelPlayer& _game;
  PrivateFolder _scratch;
  std::atomic<long> _files{0};
  std::mutex _mutex;
  std::map<std::string, SceneRecord> _played;  // by scene text, script and frames (under _mutex)
  std::vector<std::string> _randomPaths;       // written on first use
  std::vector<long> _randomFrames;
};

}  // namespace rf
