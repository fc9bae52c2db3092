#pragma once
// The heaviest level the load limits allow, for the test that loads it and the benchmark
// that times it: every rope link, body and object the limits let through, on shipped
// templates.
#include <string>

#include <fmt/format.h>

#include "kernel/level_limits.h"

namespace rf::test {

// `ropes` shipped ropes of `links` links each, all on one weight, `bodies` static bodies
// besides and `empty` objects with nothing on them.
inline std::string RopeLevel(int ropes, int links, int bodies, int empty = 0) {
  std::string objects = R"({"id": "w", "template": "assets/templates/weight.json", "position": [0, -4]})";
  for (int i = 0; i < ropes; ++i) {
    objects +=
        fmt::format(R"(, {{"template": "assets/templates/rope.json", "position": [{}, 5],)"
                    R"( "overrides": {{"DefaultRope": {{"_linksCount": {}, "_targetWeight": {{"ref": "w"}}}}}}}})",
                    -3 + i % 7, links);
  }
  for (int i = 0; i < bodies; ++i) {
    objects +=
        fmt::format(R"(, {{"position": [{}, {}], "components": [{{"type": "Body", "fields": {{"_bodyType": 2}}}}]}})",
                    i % 40, -20 - i / 40);
  }
  for (int i = 0; i < empty; ++i) objects += R"(, {"name": "empty"})";
  return R"({"objects": [)" + objects + "]}";
}

// The longest ropes a level may hold.
inline constexpr int kHeaviestRopeLinks = 200;
inline constexpr int kHeaviestRopes = LevelLimits::kRopeLinks / kHeaviestRopeLinks;
// The bodies left once the ropes' links and hooks and the weight have theirs.
inline constexpr int kHeaviestLooseBodies = LevelLimits::kBodies - LevelLimits::kRopeLinks - kHeaviestRopes - 1;

// The objects of the shipped weight's and rope's templates.
inline constexpr int kWeightObjects = 20;
inline constexpr int kRopeObjects = 2;
// And the objects left to fill up to the limit.
inline constexpr int kHeaviestEmptyObjects =
    LevelLimits::kObjects - kWeightObjects - kHeaviestRopes * kRopeObjects - kHeaviestLooseBodies;

inline std::string HeaviestLevel() {
  return RopeLevel(kHeaviestRopes, kHeaviestRopeLinks, kHeaviestLooseBodies, kHeaviestEmptyObjects);
}

}  // namespace rf::test
