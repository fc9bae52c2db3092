/*
 * Compares the colours of things of different kinds within one level and one vision, and remembers
 * the closest pairs. Each Add call feeds the same candidates to its own result, to a map by vision
 * and to a map by pair of kinds. Both Smallest methods read those maps, so they cover just the
 * levels added so far.
 */
#include "tools/colours/colour_report.h"

namespace rf::colours {

std::optional<Closest> ColourReport::Add(const std::string& level, Vision vision, const std::vector<Spot>& spots,
                                         const std::vector<std::optional<Rgb>>& colours) {
  std::optional<Closest> closest;
  for (size_t i = 0; i < spots.size(); ++i) {
    for (size_t j = i + 1; j < spots.size(); ++j) {
      if (spots[i].kind == spots[j].kind || !colours[i] || !colours[j]) continue;
      Closest c;
      c.deltaE = ColourVision::DeltaE2000(ColourVision::ToLab(*colours[i]), ColourVision::ToLab(*colours[j]));
      // Sorting the names gives a pair one key: star then fan and fan then star both count as
      // (fan, star).
      c.kindA = std::min(spots[i].kind, spots[j].kind);
      c.kindB = std::max(spots[i].kind, spots[j].kind);
      c.level = level;
      c.vision = vision;
      if (!closest || c.deltaE < closest->deltaE) closest = c;
      auto [v, first] = _byVision.emplace(vision, c);
      if (!first && c.deltaE < v->second.deltaE) v->second = c;
      auto [it, fresh] = _byPair.emplace(std::make_pair(c.kindA, c.kindB), c);
      if (!fresh && c.deltaE < it->second.deltaE) it->second = c;
    }
  }
  return closest;
}

std::optional<Closest> ColourReport::Smallest() const {
  std::optional<Closest> out;
  for (const auto& [pair, c] : _byPair) {
    if (!out || c.deltaE < out->deltaE) out = c;
  }
  return out;
}

std::optional<Closest> ColourReport::Smallest(Vision vision) const {
  auto it = _byVision.find(vision);
  if (it == _byVision.end()) return std::nullopt;
  return it->second;
}

}  // namespace rf::colours
