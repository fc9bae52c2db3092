#pragma once
// A fixed set of random players, the same for every level and every run: each taps to
// start, then makes one to four strokes at random moments, most of them swipes of random
// place, direction and length, some of them taps. The share of them that win a level
// says how much it forgives play without a plan.
#include <string>
#include <vector>

namespace rf {

class RandomScripts {
 public:
  static constexpr unsigned kSeed = 1801;
  static constexpr int kCount = 200;
  static constexpr long kFirstFrame = 20;
  static constexpr long kLastFrame = 400;

  // The scripts as input-script text, from the seed.
  static std::vector<std::string> Make(int count = kCount, unsigned seed = kSeed);
};

}  // namespace rf
