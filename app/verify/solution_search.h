#pragma once
// Looks for an input script that wins a level: it watches the level run untouched to
// learn where each rope's link next to its hook is at every frame, then tries orders
// of cuts and pauses between them in parallel headless runs, simplest first: a coarse
// grid of times, then again with the last cut on a fine one.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/verify/level_player.h"
#include "base/math_types.h"

namespace rf {

struct SearchResult {
  bool found = false;
  std::string script;
  int tried = 0;
  int ropes = 0;  // ropes of the level as it starts
  double seconds = 0;
};

class SolutionSearch {
 public:
  static constexpr long kProbeFrames = 900;
  static constexpr long kSettleFrames = 600;
  // The fine pass: a lone cut from kFineFirst to kFineLast, or a last cut up to
  // kFineGapLast frames after the one before it, every kFineStep frames.
  static constexpr long kFineFirst = 6;
  static constexpr long kFineLast = 480;
  static constexpr long kFineGapLast = 360;
  static constexpr long kFineStep = 3;
  // Beyond this many scripts a search gives up.
  static constexpr size_t kMaxCandidates = 12000;

  // level: a build index, a scene path of the build list, its file name without ".json",
  // or the path of any scene file. stars: the fewest stars a winning script must collect.
  // maxCandidates: the scripts tried at most (the simplest first).
  explicit SolutionSearch(std::string level, int stars = 0, size_t maxCandidates = kMaxCandidates)
      : _level(std::move(level)), _stars(stars), _maxCandidates(maxCandidates) {}
  // Only orders that cut every rope: for a level whose weight cannot reach its cup on a
  // rope, the others are runs wasted on a weight left hanging.
  SolutionSearch& EveryRope() {
    _everyRope = true;
    return *this;
  }
  // The fine pass every `step` frames instead of kFineStep: a caller that wants windows of
  // at least `step` + 1 frames misses none of them.
  SolutionSearch& FineStep(long step) {
    _fineStep = step;
    return *this;
  }
  // Plays the candidates with `player` (kept by the caller) instead of in child games on
  // every core.
  SolutionSearch& Using(const LevelPlayer& player) {
    _player = &player;
    return *this;
  }
  // Throws std::runtime_error when `level` names neither a level nor a file.
  SearchResult Run(std::ostream& progress);

 private:
  struct RopeTrack {
    std::vector<Vector2> screen;  // the cut point on screen, by frame (index 0 = frame 1)
    Vector2 across{1, 0};         // swipe direction across the rope
    // By frame, for a rope that had no links yet (it waits for a weight): its cut point
    // is its hook, and the swipe circles the hook at this many pixels, about one link
    // away, since the rope may come to hang from it in any direction. 0 elsewhere.
    std::vector<float> circleRadius;
  };
  struct Cut {
    size_t rope;
    long frame;
  };

  std::vector<RopeTrack> Probe(int index, const std::string& scenePath);
  static std::vector<std::vector<size_t>> Orders(size_t n, bool everyRope);
  std::vector<std::vector<Cut>> Candidates(const std::vector<RopeTrack>& ropes) const;
  std::string Script(const std::vector<Cut>& cuts, const std::vector<RopeTrack>& ropes) const;

  std::string _level;
  int _stars = 0;
  size_t _maxCandidates = kMaxCandidates;
  bool _everyRope = false;
  long _fineStep = kFineStep;
  const LevelPlayer* _player = nullptr;
};

}  // namespace rf
