#pragma once
// Gathers, over levels and kinds of vision, the smallest colour difference (CIEDE2000)
// between things of two different kinds seen together in one level.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/colours/colour_vision.h"
#include "tools/colours/kind_finder.h"

namespace rf::colours {

struct Closest {
  double deltaE = 0;
  std::string kindA, kindB;  // in name order
  std::string level;
  Vision vision = Vision::Normal;
};

class ColourReport {
 public:
  // One level as seen with one vision: its things and their colours (none where a thing
  // showed nothing that stands out). Returns the level's closest pair, if it has two kinds.
  std::optional<Closest> Add(const std::string& level, Vision vision, const std::vector<Spot>& spots,
                             const std::vector<std::optional<Rgb>>& colours);
  // The closest pair of all, of one vision, and for each pair of kinds.
  std::optional<Closest> Smallest() const;
  std::optional<Closest> Smallest(Vision vision) const;
  const std::map<std::pair<std::string, std::string>, Closest>& ByPair() const { return _byPair; }

 private:
  std::map<std::pair<std::string, std::string>, Closest> _byPair;
  std::map<Vision, Closest> _byVision;
};

}  // namespace rf::colours
