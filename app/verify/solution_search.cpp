/*
 * Finds a winning script by trial. Run resolves the level, Probe records where the ropes are while
 * nothing is cut, Candidates lists cut orders and times from the number of ropes alone, and Script
 * turns one candidate into swipes at the recorded places. Workers then play the candidates in list
 * order, sharing a counter and the lowest winning index. The order of the list therefore decides
 * which win is returned, and a rope's index must mean the same in the tracks, the orders and the
 * cuts.
 */
#include "app/verify/solution_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <sstream>

#include <fmt/format.h>

#include "app/headless_runner.h"
#include "app/verify/child_game.h"
#include "app/verify/level_verifier.h"
#include "app/verify/parallel_tasks.h"
#include "base/private_folder.h"
#include "gameplay/rope.h"
#include "kernel/camera.h"
#include "kernel/physics/distance_joint.h"

namespace rf {
namespace {

constexpr long kStartTapFrame = 2;      // the tap that starts the level
constexpr float kSwipeHalfLength = 45;  // pixels either side of the rope
constexpr float kLinkLength = 0.35f;    // world units between two links (the link template's distance)
constexpr int kCircleFrames = 12;       // frames of a swipe around a hook

}  // namespace

// Plays the level with just the start tap and samples it in a callback. `ropes` and `tracks` grow
// together, so an index names the same rope in both; a rope seen for the first time late in the
// run gets the next index.
std::vector<SolutionSearch::RopeTrack> SolutionSearch::Probe(int index, const std::string& scenePath) {
  PrivateFolder scratch("ropefall-search");
  std::string tapPath = scratch.File("tap.txt");
  std::ofstream(tapPath) << fmt::format("{} press 20 20\n{} release 20 20\n", kStartTapFrame, kStartTapFrame + 1);
  HeadlessOptions run;
  run.sceneIndex = index;
  run.scenePath = scenePath;
  run.frames = kProbeFrames;
  run.inputPath = tapPath;
  // A loss starts the level again with ropes of its own, which are not more ropes to cut;
  // nor is anything after the first play ends of use to a candidate, judged by that play.
  run.stopAtOutcome = true;
  run.music = false;
  run.sounds = false;
  std::vector<RopeTrack> tracks;
  std::vector<Ref<Rope>> ropes;
  RunHeadless(run, [&](Engine& engine, long frame, const RunSummary&) {
    if (engine.ActiveSceneIndex() != index) return;
    Camera* camera = engine.MainCamera();
    if (!camera) return;
    for (Rope* rope : engine.FindActive<Rope>()) {
      if (std::find(ropes.begin(), ropes.end(), rope) == ropes.end()) {
        ropes.emplace_back(rope);
        tracks.emplace_back();
      }
    }
    for (size_t r = 0; r < ropes.size(); ++r) {
      RopeTrack& track = tracks[r];
      // Growing to `frame` entries also fills the frames in which this rope was not sampled, with
      // a point far off the screen. Index frame - 1 is therefore valid below, and both vectors
      // keep the same length.
      track.screen.resize(static_cast<size_t>(frame), Vector2(-1000, -1000));
      track.circleRadius.resize(static_cast<size_t>(frame), 0);
      if (!engine.FindActive<Rope>().empty() && ropes[r]) {
        const auto& links = ropes[r]->ConnectedLinks();
        // The link next to the hook moves least when the weight swings.
        size_t pick = std::min<size_t>(1, links.size() ? links.size() - 1 : 0);
        if (links.empty()) {
          Vector3 hook = ropes[r]->GetTransform().Position();
          Vector3 screen = camera->WorldToScreen(hook);
          // Projecting a second point one link length aside turns that world distance into pixels
          // under the current camera.
          Vector3 aside = camera->WorldToScreen(hook + Vector3(kLinkLength, 0, 0));
          track.screen[static_cast<size_t>(frame - 1)] = {screen.x, screen.y};
          track.circleRadius[static_cast<size_t>(frame - 1)] = glm::length(Vector2(aside - screen));
        } else if (pick < links.size() && links[pick]) {
          Vector3 world = links[pick]->GetTransform().Position();
          Vector3 screen = camera->WorldToScreen(world);
          track.screen[static_cast<size_t>(frame - 1)] = {screen.x, screen.y};
          if (pick + 1 < links.size() && links[pick + 1]) {
            Vector3 next = links[pick + 1]->GetTransform().Position();
            // The tiny offset keeps normalize from dividing by zero when two links lie on the same
            // spot.
            Vector2 along = glm::normalize(Vector2(next - world) + Vector2(1e-6f, 0));
            // Kept once per rope, not by frame: the last frame with two links to measure sets the
            // swipe direction for all cuts of this rope.
            track.across = {-along.y, along.x};
          }
        }
      }
    }
  });
  return tracks;
}

// For two ropes this gives {0}, {1}, {0,1}, {1,0}; with everyRope just the last two. Three ropes
// give 3 + 6 + 6 = 15 orders.
std::vector<std::vector<size_t>> SolutionSearch::Orders(size_t n, bool everyRope) {
  // Orders of every non-empty subset of the ropes, fewest cuts first.
  std::vector<std::vector<size_t>> orders;
  // The floor of 1 matters when there are no ropes: k = 0 would produce an empty order, and
  // Candidates calls back() on its orders. With it the loop does not run and the result is empty.
  for (size_t k = everyRope ? std::max<size_t>(n, 1) : 1; k <= n; ++k) {
    std::vector<bool> mask(n, false);
    std::fill(mask.begin(), mask.begin() + static_cast<long>(k), true);
    // The mask starts with its true values in front, the highest arrangement, so stepping down
    // visits all subsets of size k. The subset is built in ascending order, which next_permutation
    // needs to reach all its orders.
    do {
      std::vector<size_t> subset;
      for (size_t i = 0; i < n; ++i) {
        if (mask[i]) subset.push_back(i);
      }
      do {
        orders.push_back(subset);
      } while (std::next_permutation(subset.begin(), subset.end()));
    } while (std::prev_permutation(mask.begin(), mask.end()));
  }
  return orders;
}

// Two ropes give 12 lone cuts and 48 pairs in the coarse pass, then with a step of 3 frames 318
// lone cuts and 1440 pairs in the fine one: 1818 scripts. A time from the coarse pass can come up
// again in the fine pass.
std::vector<std::vector<SolutionSearch::Cut>> SolutionSearch::Candidates(const std::vector<RopeTrack>& ropes) const {
  const std::vector<long> starts = {20, 45, 80, 130, 200, 300};
  const std::vector<long> gaps = {10, 30, 60, 100};
  const auto orders = Orders(ropes.size(), _everyRope);
  std::vector<std::vector<Cut>> out;
  // Every cut but the last at a coarse start and pauses; the last one at `lastOffsets`
  // after the one before it (after frame 0 when it is the only cut).
  auto add = [&](const std::vector<size_t>& order, long start, const std::vector<long>& lastOffsets) {
    // The pauses between the cuts before the last are the digits of `c` in base 4, lowest first.
    // For four ropes there are 16 combinations; c = 6 has digits 2 and 1, so from start 20 the
    // cuts fall at 20, 20 + 60 = 80 and 80 + 30 = 110, and the last one at 110 plus its offset.
    size_t combos = 1;
    for (size_t i = 2; i < order.size(); ++i) combos *= gaps.size();
    for (size_t c = 0; c < combos; ++c) {
      std::vector<Cut> cuts;
      long frame = start;
      size_t code = c;
      for (size_t i = 0; i + 1 < order.size(); ++i) {
        if (i > 0) {
          frame += gaps[code % gaps.size()];
          code /= gaps.size();
        }
        cuts.push_back({order[i], frame});
      }
      for (long offset : lastOffsets) {
        std::vector<Cut> full = cuts;
        full.push_back({order.back(), (order.size() == 1 ? 0 : frame) + offset});
        out.push_back(std::move(full));
      }
    }
  };
  // First pass, coarse: the start times and pauses above, simplest first.
  for (const auto& order : orders) {
    for (long start : starts) add(order, start, order.size() == 1 ? std::vector<long>{start} : gaps);
  }
  // Second pass: the last cut on a fine grid. The last cut is usually the one that lets
  // a swing go as it turns, a window of ten frames or so that the coarse pauses step over.
  std::vector<long> fineStarts, fineGaps;
  for (long f = kFineFirst; f <= kFineLast; f += _fineStep) fineStarts.push_back(f);
  for (long f = _fineStep; f <= kFineGapLast; f += _fineStep) fineGaps.push_back(f);
  for (const auto& order : orders) {
    if (order.size() == 1) {
      add(order, 0, fineStarts);
      continue;
    }
    for (long start : starts) add(order, start, fineGaps);
    if (out.size() >= _maxCandidates) break;
  }
  // The break above is tested after a whole order has been added, and lone cuts skip it, so the
  // list can overshoot. Cutting from the end keeps the scripts that come first.
  if (out.size() > _maxCandidates) out.resize(_maxCandidates);
  return out;
}

std::string SolutionSearch::Script(const std::vector<Cut>& cuts, const std::vector<RopeTrack>& ropes) const {
  std::ostringstream s;
  s << fmt::format("{} press 20 20\n{} release 20 20\n", kStartTapFrame, kStartTapFrame + 1);
  for (const Cut& cut : cuts) {
    const RopeTrack& t = ropes[cut.rope];
    // Index 0 is frame 1, so a cut at frame 20 reads index 21, the rope's place at frame 22, when
    // a straight swipe reaches its far end. Cuts past the probe use its last sample. For an empty
    // track `at` wraps to a huge number, which is why both reads test for empty first.
    size_t at = static_cast<size_t>(std::min<long>(cut.frame + 1, static_cast<long>(t.screen.size()) - 1));
    Vector2 p = t.screen.empty() ? Vector2(270, 480) : t.screen[at];
    const float radius = t.circleRadius.empty() ? 0 : t.circleRadius[at];
    if (radius > 0) {
      // Thirteen points, the last equal to the first, close the circle; the release follows one
      // frame later.
      for (int i = 0; i <= kCircleFrames; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kCircleFrames;
        Vector2 q = p + radius * Vector2(std::cos(angle), std::sin(angle));
        const char* what = i == 0 ? "press" : "move";
        s << fmt::format("{} {} {:.0f} {:.0f}\n", cut.frame + i, what, q.x, q.y);
      }
      s << fmt::format("{} release {:.0f} {:.0f}\n", cut.frame + kCircleFrames + 1, p.x + radius, p.y);
      continue;
    }
    // Press, middle and far end fall on three successive frames, a stroke of 90 pixels centred on
    // the recorded point.
    Vector2 a = p - t.across * kSwipeHalfLength, b = p + t.across * kSwipeHalfLength;
    s << fmt::format("{} press {:.0f} {:.0f}\n", cut.frame, a.x, a.y);
    s << fmt::format("{} move {:.0f} {:.0f}\n", cut.frame + 1, p.x, p.y);
    s << fmt::format("{} move {:.0f} {:.0f}\n", cut.frame + 2, b.x, b.y);
    s << fmt::format("{} release {:.0f} {:.0f}\n", cut.frame + 3, b.x, b.y);
  }
  return s.str();
}

SearchResult SolutionSearch::Run(std::ostream& progress) {
  auto began = std::chrono::steady_clock::now();
  int index = ChildGame::kOutsideBuildList;
  std::string scenePath;
  try {
    index = LevelVerifier::FindLevel(LevelVerifier::BuildList(), _level);
  } catch (const std::runtime_error&) {
    if (!std::filesystem::is_regular_file(_level))
      throw std::runtime_error(
          "\"" + _level + "\" is neither a level of the build list (a build index or a scene name) nor a scene file");
    scenePath = std::filesystem::absolute(_level).lexically_normal().string();
  }
  auto ropes = Probe(index, scenePath);
  progress << fmt::format("level {}: {} rope(s) seen in {} frames\n",
                          scenePath.empty() ? std::to_string(index) : scenePath, ropes.size(), kProbeFrames);
  auto candidates = Candidates(ropes);
  progress << fmt::format("trying up to {} scripts in parallel\n", candidates.size());

  const ChildGame children;
  const LevelPlayer& game = _player ? *_player : children;
  PrivateFolder scratch("ropefall-search");
  const std::filesystem::path folder = scratch.Path();
  std::atomic<size_t> next{0};
  std::atomic<int> tried{0};
  std::mutex mutex;
  std::optional<size_t> best;  // the simplest winning candidate found so far
  const unsigned workers = game.Workers();
  std::vector<std::function<void()>> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&, w] {
      for (size_t i; (i = next++) < candidates.size();) {
        {
          std::lock_guard lock(mutex);
          // Indices are handed out in rising order, so whatever this worker would take next is
          // higher still. Lower candidates are already with other workers, which finish them and
          // may replace `best`; the lowest winner is kept whichever run ends first.
          if (best && *best < i) return;
        }
        // One file per worker, overwritten for each candidate, so parallel runs do not write to
        // the same script.
        std::string path = (folder / fmt::format("candidate-{}.txt", w)).string();
        std::string script = Script(candidates[i], ropes);
        // The unnamed stream closes at the end of this statement, so the script is on disk before
        // the game reads it.
        std::ofstream(path) << script;
        long frames = candidates[i].back().frame + kSettleFrames;
        const SceneRecord played =
            scenePath.empty() ? game.Play(index, path, frames) : game.PlayUntilOutcome(index, scenePath, path, frames);
        bool won = played.outcome == "win" && played.stars >= _stars;
        ++tried;
        if (won) {
          std::lock_guard lock(mutex);
          if (!best || i < *best) best = i;
        }
      }
    });
  }
  RunInParallel(pool, workers);

  SearchResult result;
  result.tried = tried;
  result.ropes = static_cast<int>(ropes.size());
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (best) {
    result.found = true;
    result.script = "# found by ropefall verify --search\n" + Script(candidates[*best], ropes);
  }
  return result;
}

}  // namespace rf
