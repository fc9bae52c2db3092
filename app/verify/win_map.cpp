/*
 * Judges runs into characters and reads windows, holes and crashes out of two arrays, one for the
 * last stroke's shifts and one for the start tap's. Slot maps a shift to its index, so shift -30
 * is index 0 and shift 0 is index 30.
 */
#include "app/verify/win_map.h"

#include <algorithm>

namespace rf {

void WinMap::Clear() {
  _shifts.fill(kUnmeasured);
  _start.fill(kUnmeasured);
}

char WinMap::OutcomeOf(const SceneRecord& played) const {
  if (played.outcome == "loss") return kLoss;
  if (played.outcome == SceneRecord::kCrashed) return kCrashed;
  if (played.outcome != "win") return kNone;
  return !_stars || played.stars >= kStars ? kWin : kFewerStars;
}

// Wins at -1 and -2 but not at -3 give 2 for direction -1. The kReach test comes first, so At is
// not read outside the array.
int WinMap::Run(int direction) const {
  int n = 0;
  while (n < kReach && Wins(direction * (n + 1))) ++n;
  return n;
}

std::vector<int> WinMap::HoleShifts(int reach) const {
  // These start values lie outside the range on the wrong sides, so without a win the second loop
  // has nothing to visit. `reach` must not exceed kReach.
  int first = reach + 1, last = -reach - 1;
  for (int s = -reach; s <= reach; ++s) {
    if (!Wins(s)) continue;
    first = std::min(first, s);
    last = std::max(last, s);
  }
  std::vector<int> holes;
  for (int s = first + 1; s < last; ++s) {
    const char c = At(s);
    if (c != kWin && c != kUnplayable && c != kUnmeasured) holes.push_back(s);
  }
  return holes;
}

bool WinMap::StartChanges() const {
  for (int s = -kStartReach; s <= kStartReach; ++s) {
    const char c = AtStart(s);
    if (s != 0 && c != kUnplayable && c != kUnmeasured && (c == kWin) != Wins(0)) return true;
  }
  return false;
}

int WinMap::Crashes() const {
  return static_cast<int>(std::count(_shifts.begin(), _shifts.end(), kCrashed) +
                          std::count(_start.begin(), _start.end(), kCrashed));
}

std::string WinMap::Bracketed(const std::string& chars, size_t at) {
  return chars.substr(0, at) + "[" + chars[at] + "]" + chars.substr(at + 1);
}

std::string WinMap::Line() const { return Bracketed(std::string(_shifts.begin(), _shifts.end()), Slot(0, kReach)); }

std::string WinMap::StartLine() const {
  std::string chars(_start.begin(), _start.end());
  // The unshifted run belongs to the other array, so its character is copied in for the middle.
  chars[Slot(0, kStartReach)] = At(0);
  return Bracketed(chars, Slot(0, kStartReach));
}

}  // namespace rf
