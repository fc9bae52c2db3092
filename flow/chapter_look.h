#pragma once
// Each chapter a place of its own: a level of chapter k plays music track k and tints
// its background from colour k of the tops and the bottoms (the last entry serves the
// chapters beyond the lists). A scene outside the build plays the first track and keeps
// its own colours.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class ChapterLook : public Behaviour {
  RF_CLASS(ChapterLook, Behaviour)

 public:
  ChapterLook() = default;
  // The track for a level's build index; the first for anything outside the levels.
  const std::string& TrackFor(int buildIndex) const;

  // The object in every level whose sprite is its background.
  static constexpr const char* kBackgroundName = "Background";

 protected:
  void OnEnable() override;

 private:
  void Tint(int chapter);

  std::vector<std::string> _tracks;
  std::vector<Color> _tops;
  std::vector<Color> _bottoms;
};

}  // namespace rf
