#include "app/generate/star_path.h"

#include <glm/geometric.hpp>

namespace rf {

std::optional<std::array<Vector2, 3>> StarPath::Along(const std::vector<Vector2>& positions, long firstCut,
                                                      float cupY) {
  std::vector<Vector2> path;
  for (size_t i = static_cast<size_t>(std::max(0L, firstCut - 1)); i < positions.size(); ++i) {
    if (positions[i].y < cupY + kAboveCup) break;
    path.push_back(positions[i]);
  }
  std::vector<float> along{0};  // length from the path's start, by point
  for (size_t i = 1; i < path.size(); ++i) along.push_back(along.back() + glm::length(path[i] - path[i - 1]));
  if (path.empty() || along.back() < kShortest) return std::nullopt;
  std::array<Vector2, 3> stars{};
  size_t at = 0;
  for (int s = 0; s < 3; ++s) {
    const float goal = along.back() * static_cast<float>(s + 1) / 4;
    while (along[at] < goal) ++at;
    stars[static_cast<size_t>(s)] = path[at];
  }
  return stars;
}

}  // namespace rf
