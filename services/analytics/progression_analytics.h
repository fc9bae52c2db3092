#pragma once
// Stand-in for the progression-analytics SDK: instead of sending, it appends each event
// as one JSON line to "analytics-progression.jsonl" in the data folder:
//   {"time":"...Z","type":"initialise"}
//   {"time":"...Z","type":"progression","status":"start","progression":"0007"}
//   {"time":"...Z","type":"design","event":"Restart_0007"}
// Fire and forget: a failed write is logged (the same failure once until a write goes
// through) and the event is lost. Main thread only.
#include <string>

#include "services/analytics/analytics_file.h"

namespace rf {

enum class ProgressionStatus { Start, Complete, Fail };

class ProgressionAnalytics {
 public:
  static constexpr const char* kFileName = "analytics-progression.jsonl";

  explicit ProgressionAnalytics(std::string dataFolder);

  // Starts the session once per process; later calls do nothing, so every caller that
  // needs the SDK may call it.
  void Initialise();
  static bool IsInitialised() { return _initialised; }

  void ProgressionEvent(ProgressionStatus status, const std::string& progression);
  void DesignEvent(const std::string& eventName);

  const std::string& Path() const { return _file.Path(); }
  static const char* StatusName(ProgressionStatus status);

 private:
  void Write(const std::string& line);

  static inline thread_local bool _initialised = false;  // for each thread's game, like the session it starts
  AnalyticsFile _file;
  std::string _lastFailure;  // logged already
};

}  // namespace rf
