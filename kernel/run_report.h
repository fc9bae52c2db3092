#pragma once
// What a scene tells a run's summary: the engine says when each scene begins, gameplay
// and flow report its outcome and its counts. The app keeps the summary (app/run_summary.h);
// others may listen too (the editor's test play). The engine fans the reports out to every
// listener (kernel/run_reports.h).
#include <string>

namespace rf {

class RunReport {
 public:
  virtual ~RunReport() = default;

  // A scene loaded under its build index (-1 outside the list) and path; its objects are
  // built and wake right after this, so what they report belongs to it.
  virtual void SceneBegins(int buildIndex, const std::string& path) = 0;
  // How the current scene ended ("win", "loss"); a scene may report more than once.
  virtual void ReportOutcome(const std::string& outcome) = 0;
  // A count the current scene keeps for summaries ("stars"), reported whenever it changes.
  virtual void ReportTally(const std::string& name, int value) = 0;
};

}  // namespace rf
