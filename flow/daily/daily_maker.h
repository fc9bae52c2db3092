#pragma once
// What the daily level asks of the program for a day the pack does not hold: make that
// day's level in the background (the generator of `ropefall daily`) while the game goes
// on, and say when the file is there. A build without one (the page) plays the pack's
// days only.
#include <string>

#include "flow/daily/daily_date.h"

namespace rf {

struct DailyMade {
  enum class State { Idle, Working, Ready, Failed } state = State::Idle;
  std::string path;  // Ready: the level file
  std::string why;   // Failed: what went wrong, one line
};

class DailyMaker {
 public:
  virtual ~DailyMaker() = default;
  // Starts making the day's level into `folder` (as NAME.json there); a call while one
  // is being made is ignored.
  virtual void Make(const DailyDate& day, const std::string& folder) = 0;
  // The latest state; Ready and Failed are told once, then it is Idle again.
  virtual DailyMade Poll() = 0;
};

}  // namespace rf
