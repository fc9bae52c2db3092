#pragma once
// Where a script still wins: its outcome with the deciding (last) stroke moved frame by
// frame, kReach frames either way, and with only the start tap moved up to kStartReach
// frames. A stars map counts a win with every star as a win. From these: the window (the
// wins next to each other around the shipped timing), its margins (how far the shipped
// timing lies inside each edge) and the holes (no win, between two wins).
#include <array>
#include <string>
#include <vector>

#include "app/headless_runner.h"

namespace rf {

class WinMap {
 public:
  static constexpr int kReach = 30;
  static constexpr int kStartReach = 3;
  // One character a shift.
  static constexpr char kWin = 'W';         // a win (stars map: with every star)
  static constexpr char kFewerStars = 'w';  // stars map: a win with fewer stars
  static constexpr char kLoss = 'L';
  static constexpr char kNone = '.';        // neither within the run
  static constexpr char kCrashed = 'X';     // the run crashed or never started
  static constexpr char kUnplayable = '-';  // the stroke would overlap the one before it
  static constexpr char kUnmeasured = ' ';
  static constexpr int kStars = 3;

  explicit WinMap(bool stars = false) : _stars(stars) { Clear(); }

  bool Stars() const { return _stars; }
  bool Measured() const { return At(0) != kUnmeasured; }
  // The character for a run's first play of the level.
  char OutcomeOf(const SceneRecord& played) const;

  void Set(int shift, char outcome) { _shifts[Slot(shift, kReach)] = outcome; }
  char At(int shift) const { return _shifts[Slot(shift, kReach)]; }
  void SetStart(int shift, char outcome) { _start[Slot(shift, kStartReach)] = outcome; }
  char AtStart(int shift) const { return _start[Slot(shift, kStartReach)]; }

  // Frames in the window; 0 when the shipped timing does not win.
  int Window() const { return Wins(0) ? EarlyMargin() + LateMargin() + 1 : 0; }
  // Wins before (after) the shipped timing within the window.
  int EarlyMargin() const { return Run(-1); }
  int LateMargin() const { return Run(+1); }
  // The window reaches the end of the shifts tried on a side.
  bool Capped() const { return Wins(0) && (EarlyMargin() == kReach || LateMargin() == kReach); }
  // Shifts within ±reach that do not win, with a win on both sides of them within ±reach.
  int Holes(int reach) const { return static_cast<int>(HoleShifts(reach).size()); }
  // Those shifts, earliest first.
  std::vector<int> HoleShifts(int reach) const;
  // The start tap moved by some shift gives a different win (stars map: three stars) than
  // the shipped timing.
  bool StartChanges() const;
  // Runs of this map, shifted or with the start tap moved, that crashed.
  int Crashes() const;

  // The shifts from -kReach to kReach, the shipped one in brackets: "LLWW[W]WWL".
  std::string Line() const;
  std::string StartLine() const;

 private:
  static size_t Slot(int shift, int reach) { return static_cast<size_t>(shift + reach); }
  bool Wins(int shift) const { return At(shift) == kWin; }
  int Run(int direction) const;
  void Clear();
  static std::string Bracketed(const std::string& chars, size_t at);

  bool _stars;
  std::array<char, 2 * kReach + 1> _shifts{};
  std::array<char, 2 * kStartReach + 1> _start{};
};

}  // namespace rf
