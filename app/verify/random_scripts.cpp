/*
 * Draws input scripts from one seeded generator and returns them as text. A script opens with a
 * tap on frames 1 and 2; then its stroke starts are drawn and sorted, and the strokes are written
 * in that order. The scripts share the generator, so adding, dropping or reordering a draw changes
 * what follows, later scripts included.
 */
#include "app/verify/random_scripts.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <fmt/format.h>

namespace rf {
namespace {

constexpr long kStrokeFrames = 4;  // a swipe's press, two moves and its release

// std's distributions differ between libraries; these draw the same numbers everywhere.
long Between(std::mt19937& random, long low, long high) {
  // Both ends are included: for 1 and 4 the remainder by 4 is added to 1. `high` must not be below
  // `low`.
  return low + static_cast<long>(random() % static_cast<unsigned long>(high - low + 1));
}
float Unit(std::mt19937& random) { return static_cast<float>(random() >> 8) / static_cast<float>(1 << 24); }

}  // namespace

std::vector<std::string> RandomScripts::Make(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> scripts;
  for (int n = 0; n < count; ++n) {
    std::ostringstream s;
    s << "1 press 20 20\n2 release 20 20\n";
    const long strokes = Between(random, 1, 4);
    std::vector<long> starts;
    for (long i = 0; i < strokes; ++i) starts.push_back(Between(random, kFirstFrame, kLastFrame));
    std::sort(starts.begin(), starts.end());
    long free = kFirstFrame;  // strokes do not overlap
    for (long start : starts) {
      // With a swipe first, starts 50 and 51 become 50 and 54, so a stroke may begin after
      // kLastFrame.
      start = std::max(start, free);
      const float x = 20 + 500 * Unit(random), y = 80 + 820 * Unit(random);
      if (Unit(random) < 0.2f) {
        s << fmt::format("{} press {:.0f} {:.0f}\n{} release {:.0f} {:.0f}\n", start, x, y, start + 1, x, y);
        free = start + 2;
        continue;
      }
      const float angle = 6.2831853f * Unit(random), half = 30 + 120 * Unit(random);
      const float dx = std::cos(angle) * half, dy = std::sin(angle) * half;
      for (long f = 0; f < kStrokeFrames; ++f) {
        // t runs -1, -1/3, 1/3, 1, which makes (x, y) the middle of the swipe.
        const float t = static_cast<float>(f) / (kStrokeFrames - 1) * 2 - 1;
        const char* what = f == 0 ? "press" : f + 1 == kStrokeFrames ? "release" : "move";
        s << fmt::format("{} {} {:.0f} {:.0f}\n", start + f, what, x + t * dx, y + t * dy);
      }
      free = start + kStrokeFrames;
    }
    scripts.push_back(s.str());
  }
  return scripts;
}

}  // namespace rf
