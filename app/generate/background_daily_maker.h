#pragma once
// Makes a daily level the pack does not hold: `ropefall daily --date D --out FOLDER` in a
// child process of this program, waited for on a thread of its own, so the game's frames
// go on meanwhile (a level takes several seconds to search). A maker destroyed while it
// works stops its child.
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "app/verify/child_process.h"
#include "flow/daily/daily_maker.h"

namespace rf {

class BackgroundDailyMaker : public DailyMaker {
 public:
  // Runs `program` (this one when empty).
  explicit BackgroundDailyMaker(std::string program = "");
  ~BackgroundDailyMaker() override;

  void Make(const DailyDate& day, const std::string& folder) override;
  DailyMade Poll() override;

 private:
  void Work(std::string date, std::string folder, std::string path);

  std::string _program;
  std::unique_ptr<ChildProcess> _child;
  std::thread _thread;
  std::mutex _mutex;
  DailyMade _made;  // under _mutex
};

}  // namespace rf
