#pragma once
// Two owners whose trigger shapes overlap, keyed by the pair's lower and higher owner;
// a and b in the order of the contact that began the overlap.
#include <cstdint>
#include <utility>

namespace rf {

struct OverlapRecord {
  std::pair<uint64_t, uint64_t> key;
  uint64_t a = 0, b = 0;
};

}  // namespace rf
