#pragma once
// The generator's random numbers: SplitMix64 and our own mapping to ranges, so a seed
// gives the same numbers with every standard library and compiler (std:: distributions
// differ between them).
#include <cstdint>

namespace rf {

class LevelRandom {
 public:
  explicit LevelRandom(uint64_t seed) : _state(seed) {}

  uint64_t Next() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included (hi >= lo).
  int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  // Tenths: a number from lo to hi on the 0.1 grid, given in tenths.
  double Tenths(int lo, int hi) { return Between(lo, hi) / 10.0; }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  uint64_t _state;
};

}  // namespace rf
