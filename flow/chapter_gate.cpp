/*
 * Decides whether a chapter is open by comparing the best stars kept for the levels before it with
 * a threshold worked out from its number. Nothing is cached, so each answer follows the stored
 * stars.
 */
#include "flow/chapter_gate.h"

#include <algorithm>

#include "flow/chapters.h"
#include "flow/level_stars.h"
#include "kernel/engine.h"

namespace rf {

int32_t ChapterGate::Needed(int chapter) {
  if (chapter < kFirstStarGatedChapter) return 0;
  // For chapter 3 the first level is 41, so before is 40 and the threshold 40 * 3 / 2 = 60.
  const int32_t before = Chapters::FirstLevel(chapter) - 1;
  return before * LevelStars::kStarsPerLevel / 2;
}

int32_t ChapterGate::BestOf(int32_t buildIndex) const {
  const auto& build = _engine.BuildList();
  // Also guards the subscript below; index 0 is not a level.
  if (buildIndex < 1 || buildIndex >= static_cast<int32_t>(build.size())) return 0;
  return LevelStars::Best(_engine.Prefs(), build[static_cast<size_t>(buildIndex)]);
}

int32_t ChapterGate::CollectedBefore(int chapter) const {
  const int32_t last = std::min(Chapters::FirstLevel(chapter) - 1, _engine.SceneCount() - 1);
  int32_t stars = 0;
  for (int32_t level = 1; level <= last; ++level) stars += BestOf(level);
  return stars;
}

bool ChapterGate::IsOpen(int chapter) const {
  const int32_t needed = Needed(chapter);
  return needed == 0 || CollectedBefore(chapter) >= needed;
}

bool ChapterGate::IsOpenAt(int32_t buildIndex) const { return buildIndex < 1 || IsOpen(Chapters::Of(buildIndex)); }

int32_t ChapterGate::StarHunt(int32_t closedLevel) const {
  const int32_t before = std::min(Chapters::FirstLevel(Chapters::Of(closedLevel)) - 1, _engine.SceneCount() - 1);
  for (int32_t level = 1; level <= before; ++level) {
    // IsOpenAt passes over levels that are themselves in a closed chapter.
    if (BestOf(level) < LevelStars::kStarsPerLevel && IsOpenAt(level)) return level;
  }
  // For a level of chapter 1 before is 0, and the max still gives level 1.
  return std::max(before, 1);
}

}  // namespace rf
