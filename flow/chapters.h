#pragma once
// How the game groups its levels: build indices 1 to 20 are chapter 1, 21 to 40 chapter
// 2, and so on; the last chapter may be partly filled. The level map, the stats and the
// tools all take the split from here.
#include <algorithm>

namespace rf {

struct Chapters {
  static constexpr int kLevelsPerChapter = 20;

  // The chapter of a level's build index (1 or more).
  static constexpr int Of(int buildIndex) { return (buildIndex - 1) / kLevelsPerChapter + 1; }
  static constexpr int FirstLevel(int chapter) { return (chapter - 1) * kLevelsPerChapter + 1; }
  // The chapter's last level in a build of `levels` levels.
  static constexpr int LastLevel(int chapter, int levels) { return std::min(levels, chapter * kLevelsPerChapter); }
  // How many chapters a build of `levels` levels has; none without levels.
  static constexpr int Count(int levels) { return levels > 0 ? Of(levels) : 0; }
};

}  // namespace rf
