/*
 * Splits a script's events into strokes once, in the constructor, and keeps two lists: all
 * strokes, and those after the first. The counts read the second list; the shifted texts are
 * written from the first, with a frame offset chosen by a stroke's place in it.
 */
#include "app/verify/script_strokes.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace rf {
namespace {

const char* Word(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::Press: return "press";
    case InputEvent::Kind::Move: return "move";
    case InputEvent::Kind::Release: return "release";
    // The constructor stores no other kind, so Text does not come to format this null.
    default: return nullptr;
  }
}

}  // namespace

ScriptStrokes::ScriptStrokes(const InputScript& script) {
  Stroke open;
  for (const InputEvent& e : script.Events()) {
    if (e.kind == InputEvent::Kind::Press) {
      if (!open.events.empty()) _all.push_back(open);  // a press without its release
      open = Stroke{{e}, true};
    } else if (!open.events.empty() && (e.kind == InputEvent::Kind::Move || e.kind == InputEvent::Kind::Release)) {
      const InputEvent& press = open.events.front();
      // Distance is taken from the press and the flag is not set back, so a drag that returns to
      // its start is still a swipe.
      if (std::hypot(e.x - press.x, e.y - press.y) > kTapSlop) open.tap = false;
      open.events.push_back(e);
      if (e.kind == InputEvent::Kind::Release) {
        _all.push_back(open);
        open = Stroke{};
      }
    }
  }
  if (!open.events.empty()) _all.push_back(open);
  _play.assign(_all.begin() + (_all.empty() ? 0 : 1), _all.end());
}

int ScriptStrokes::Swipes() const {
  int n = 0;
  for (const Stroke& s : _play) n += s.tap ? 0 : 1;
  return n;
}

int ScriptStrokes::Taps() const { return static_cast<int>(_play.size()) - Swipes(); }

long ScriptStrokes::EarliestLastStart() const {
  if (_all.size() < 2) return 1;
  // When the stroke before it ends on frame 53, this gives 54.
  return _all[_all.size() - 2].Last() + 1;
}

std::string ScriptStrokes::WithLastShifted(long shift) const { return Text(0, 0, shift); }

std::string ScriptStrokes::WithStartTapShifted(long shift) const {
  // A shift of -2 leaves the start tap where it is and moves the other strokes 2 frames later.
  return shift >= 0 ? Text(shift, 0, 0) : Text(0, -shift, -shift);
}

std::string ScriptStrokes::Text(long startShift, long playShift, long lastShift) const {
  std::ostringstream out;
  for (size_t s = 0; s < _all.size(); ++s) {
    // A lone stroke meets the first test, so it takes startShift and ignores lastShift.
    const long by = s == 0 ? startShift : s + 1 == _all.size() ? lastShift : playShift;
    for (const InputEvent& e : _all[s].events) {
      out << fmt::format("{} {} {} {}\n", e.frame + by, Word(e.kind), e.x, e.y);
    }
  }
  return out.str();
}

}  // namespace rf
