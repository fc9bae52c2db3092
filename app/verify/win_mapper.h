#pragma once
// Measures a WinMap: one run of the level a shift, each a task of its own so that a
// caller can spread the runs of many maps over its workers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/verify/script_strokes.h"
#include "app/verify/win_map.h"

namespace rf {

class WinMapper {
 public:
  // Plays the level with this script text for at most this many frames; the run may end
  // as soon as the level's outcome is known.
  using Play = std::function<SceneRecord(const std::string& script, long frames)>;
  static constexpr long kSettleFrames = 600;  // after the last event, for the weight to land

  // The tasks that fill `map` (none for a script without play) with the shifts up to
  // `reach` frames either way: run each once, in any order and on any threads, and all of
  // them before reading `map`.
  static std::vector<std::function<void()>> Tasks(const ScriptStrokes& strokes, Play play, WinMap& map,
                                                  int reach = WinMap::kReach);
  // The same, each run filling every one of `maps` (a plain and a stars map of one
  // script, say): a script mapped for both is played only once a shift.
  static std::vector<std::function<void()>> Tasks(const ScriptStrokes& strokes, Play play, std::vector<WinMap*> maps,
                                                  int reach = WinMap::kReach);
  // Whether two scripts play the same strokes at the same frames (comments aside), so
  // that one map's runs serve the other.
  static bool SamePlay(const ScriptStrokes& a, const ScriptStrokes& b);
  // Runs the tasks one after another.
  static WinMap Measure(const ScriptStrokes& strokes, bool stars, const Play& play, int reach = WinMap::kReach);
};

}  // namespace rf
