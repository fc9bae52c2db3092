/*
 * Makes a daily level in a child process, so the caller need not wait. Make starts a thread that
 * runs the program's daily command, Work turns the child's end into a DailyMade, and Poll fetches
 * it. The mutex guards _made, which both threads use.
 */
#include "app/generate/background_daily_maker.h"

#include <filesystem>

namespace rf {
namespace {

// The child's last line of error, which says why it failed.
std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
  const size_t cut = trimmed.rfind('\n');
  return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

}  // namespace

BackgroundDailyMaker::BackgroundDailyMaker(std::string program) : _program(std::move(program)) {}

BackgroundDailyMaker::~BackgroundDailyMaker() {
  // Stopped before the join, which would otherwise wait for the child's whole run.
  if (_child) _child->Stop();
  if (_thread.joinable()) _thread.join();
}

void BackgroundDailyMaker::Make(const DailyDate& day, const std::string& folder) {
  {
    std::lock_guard lock(_mutex);
    // A second request during a run is dropped, not queued.
    if (_made.state == DailyMade::State::Working) return;
    _made = {DailyMade::State::Working, "", ""};
  }
  // The run before has told its end, so its thread is done or about to be.
  if (_thread.joinable()) _thread.join();
  // Replaced only after the join, since Work uses _child on its thread.
  _child = std::make_unique<ChildProcess>(_program);
  const std::string path = (std::filesystem::path(folder) / (day.LevelName() + ".json")).string();
  _thread = std::thread(&BackgroundDailyMaker::Work, this, day.Text(), folder, path);
}

void BackgroundDailyMaker::Work(std::string date, std::string folder, std::string path) {
  const ChildResult result = _child->Run({"daily", "--date", date, "--out", folder});
  DailyMade made;
  if (result.exited && result.status == 0) {
    made = {DailyMade::State::Ready, path, ""};
  } else {
    std::string why = LastLine(result.err);
    if (why.empty()) why = result.exited ? "the generator failed without a word" : "the generator did not finish";
    made = {DailyMade::State::Failed, "", why};
  }
  // Locked only once the child has ended, so Poll never waits for the run.
  std::lock_guard lock(_mutex);
  _made = made;
}

DailyMade BackgroundDailyMaker::Poll() {
  std::lock_guard lock(_mutex);
  const DailyMade made = _made;
  // An end is told once; the next Poll finds the default state.
  if (made.state == DailyMade::State::Ready || made.state == DailyMade::State::Failed) _made = {};
  return made;
}

}  // namespace rf
