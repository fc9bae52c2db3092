#pragma once
// Which chapters the player's stars have opened. The first two chapters open by play
// alone; from the third on a chapter asks for half of all the stars the chapters before
// it hold (60 of the first forty levels' 120 for chapter 3), counted from the best stars
// kept for each level. Until then its levels stay locked however far the player has come.
#include <cstdint>

namespace rf {

class Engine;

class ChapterGate {
 public:
  static constexpr int kFirstStarGatedChapter = 3;

  explicit ChapterGate(Engine& engine) : _engine(engine) {}

  // Stars that open a chapter; 0 for one that opens by play alone.
  static int32_t Needed(int chapter);
  // Best stars kept for the levels of the chapters before this one.
  int32_t CollectedBefore(int chapter) const;
  bool IsOpen(int chapter) const;
  bool IsOpenAt(int32_t buildIndex) const;
  // Where a player sent into a closed chapter plays instead, to earn its stars: the
  // earliest level before it that lacks a star, else the last level before it.
  int32_t StarHunt(int32_t closedLevel) const;

 private:
  int32_t BestOf(int32_t buildIndex) const;

  Engine& _engine;
};

}  // namespace rf
