#pragma once
// An input script read as the strokes a player makes: each press, the moves after it and
// its release. A stroke that stays within the game's tap slop of its press is a tap, any other
// a swipe. The first stroke, the tap that starts the level, is not counted as play.
#include <string>
#include <vector>

#include "app/input_script.h"
#include "gameplay/tappable.h"

namespace rf {

struct Stroke {
  std::vector<InputEvent> events;  // press, moves, release
  bool tap = false;
  long First() const { return events.front().frame; }
  long Last() const { return events.back().frame; }
};

class ScriptStrokes {
 public:
  static constexpr float kTapSlop = Tappable::kTapSlop;  // the game's own

  explicit ScriptStrokes(const InputScript& script);

  // The strokes of play, after the start tap.
  const std::vector<Stroke>& Play() const { return _play; }
  // Every stroke, the start tap first.
  const std::vector<Stroke>& All() const { return _all; }
  int Swipes() const;
  int Taps() const;
  // The frame the last stroke may come at the earliest: after the stroke before it.
  long EarliestLastStart() const;
  // The script as text, with the last stroke `shift` frames later (earlier when negative).
  std::string WithLastShifted(long shift) const;
  // The script as text, with only the start tap `shift` frames later. The level waits for
  // that tap, so a tap earlier than frame 1 is played as the strokes after it coming later.
  std::string WithStartTapShifted(long shift) const;

 private:
  std::string Text(long startShift, long playShift, long lastShift) const;

  std::vector<Stroke> _all;  // the start tap first
  std::vector<Stroke> _play;
};

}  // namespace rf
