#pragma once
// What a level's win maps must show before it ships, so that a person can learn it: a
// wide window with the shipped timing well inside it, no holes near it, and an outcome
// that does not hang on the start tap. Chapter 1 teaches, so its windows are the widest.
#include <string>
#include <vector>

#include "app/verify/win_map.h"

namespace rf {

class FairnessGates {
 public:
  static constexpr int kFirstChapterWindow = 15;  // frames
  static constexpr int kLaterChapterWindow = 10;
  static constexpr int kMargin = 3;  // frames inside each edge
  static constexpr int kHoleReach = 20;
  static constexpr int kStarsWindow = 8;
  static constexpr int kStarsMargin = 2;
  static constexpr int kStarsHoleReach = 10;

  static int WindowFor(int chapter) { return chapter <= 1 ? kFirstChapterWindow : kLaterChapterWindow; }
  // One short line a gate that fails ("window 12 < 15"); none when the level passes. A
  // stars map that was not measured (no stars script) has no gates.
  static std::vector<std::string> Failures(int chapter, const WinMap& plain, const WinMap& stars);
  // The failures joined by ", ", or "ok".
  static std::string Summary(const std::vector<std::string>& failures);

 private:
  static void Check(const std::string& prefix, const WinMap& map, int window, int margin, int holeReach,
                    std::vector<std::string>& failures);
};

}  // namespace rf
