/*
 * Hands each report to the registered listeners in turn. The list holds plain pointers it does not
 * own, so a listener must be removed before it is destroyed. All three reports share one flag that
 * is up while the list is being walked, and Add and Remove assert that it is down.
 */
#include "kernel/run_reports.h"

#include <algorithm>

#include "base/internal_check.h"

namespace rf {
namespace {

// Marks a dispatch, so a listener that adds or removes one during it is caught.
class Dispatching {
 public:
  explicit Dispatching(bool& flag) : _flag(flag) {
    // Also catches a listener that sends a report from inside a report, as the flag is already up.
    RF_ASSERT(!_flag);
    _flag = true;
  }
  // Being in the destructor, this lowers the flag even when a listener throws.
  ~Dispatching() { _flag = false; }
  Dispatching(const Dispatching&) = delete;
  Dispatching& operator=(const Dispatching&) = delete;

 private:
  bool& _flag;
};

}  // namespace

RunReports::~RunReports() { RF_ASSERT(_listeners.empty()); }

void RunReports::Add(RunReport& listener) {
  RF_ASSERT(!_dispatching);
  RF_ASSERT(std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end());
  _listeners.push_back(&listener);
}

void RunReports::Remove(RunReport& listener) {
  RF_ASSERT(!_dispatching);
  // For an unknown listener remove returns the end, so the erase covers nothing.
  _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), &listener), _listeners.end());
}

void RunReports::SceneBegins(int buildIndex, const std::string& path) {
  Dispatching scope(_dispatching);
  for (RunReport* listener : _listeners) listener->SceneBegins(buildIndex, path);
}

void RunReports::ReportOutcome(const std::string& outcome) {
  Dispatching scope(_dispatching);
  for (RunReport* listener : _listeners) listener->ReportOutcome(outcome);
}

void RunReports::ReportTally(const std::string& name, int value) {
  Dispatching scope(_dispatching);
  for (RunReport* listener : _listeners) listener->ReportTally(name, value);
}

}  // namespace rf
