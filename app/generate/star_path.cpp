/*
 * Picks three star positions from a recorded path. Along cuts out the stretch from the cut to the
 * cup, sums its length point by point and hands both lists to At, which turns a share of that
 * length into one of the recorded points.
 */
#include "app/generate/star_path.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace rf {

Vector2 StarPath::At(const std::vector<Vector2>& path, const std::vector<float>& along, float share) {
  // With lengths 0, 1, 2, 3, 4 and share 0.5 the goal is 2, so index 2 is taken. A share of at
  // most 1 keeps the scan inside the list.
  const float goal = along.back() * share;
  size_t at = 0;
  while (along[at] < goal) ++at;
  return path[at];
}

std::optional<std::array<Vector2, 3>> StarPath::Along(const std::vector<Vector2>& positions, long firstCut,
                                                      float cupY) {
  // Frames count from 1 and positions from 0: a cut at frame 40 starts the way down at index 39.
  const size_t cut = static_cast<size_t>(std::max(0L, firstCut - 1));
  std::vector<Vector2> down;
  for (size_t i = cut; i < positions.size(); ++i) {
    if (positions[i].y < cupY + kAboveCup) break;
    down.push_back(positions[i]);
  }
  std::vector<float> along{0};  // length from the way down's start, by point
  for (size_t i = 1; i < down.size(); ++i) along.push_back(along.back() + glm::length(down[i] - down[i - 1]));
  // Past this check `down` has at least two points, so the front() calls below are valid.
  if (down.empty() || along.back() < kShortest) return std::nullopt;
  // The point of the swing before the cut farthest from both the start and the cut.
  float away = 0;
  Vector2 swing{};
  for (size_t i = 0; i < cut && i < positions.size(); ++i) {
    // The nearer of the two distances counts, so a point close to either end scores low.
    const float d = std::min(glm::length(positions[i] - positions.front()), glm::length(positions[i] - down.front()));
    if (d > away) away = d, swing = positions[i];
  }
  if (away >= kSwingAway) return std::array<Vector2, 3>{swing, At(down, along, 1.0f / 3), At(down, along, 2.0f / 3)};
  return std::array<Vector2, 3>{At(down, along, 0.25f), At(down, along, 0.5f), At(down, along, 0.75f)};
}

}  // namespace rf
