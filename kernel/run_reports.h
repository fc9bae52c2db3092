#pragma once
// The engine's end of the run reports: passes each report to every listener, in the order
// they were added. A listener removes itself before it goes (RunSummary does in its
// destructor, the editor in its destruction step); with none, reports go nowhere.
#include <string>
#include <vector>

#include "kernel/run_report.h"

namespace rf {

class RunReports final : public RunReport {
 public:
  RunReports() = default;
  // Every listener has gone by then (a listener that outlives the engine is a bug).
  ~RunReports() override;
  RunReports(const RunReports&) = delete;
  RunReports& operator=(const RunReports&) = delete;

  // A listener is added once; removing one that is not there does nothing.
  void Add(RunReport& listener);
  void Remove(RunReport& listener);

  void SceneBegins(int buildIndex, const std::string& path) override;
  void ReportOutcome(const std::string& outcome) override;
  void ReportTally(const std::string& name, int value) override;

 private:
  std::vector<RunReport*> _listeners;
  bool _dispatching = false;  // listeners do not come or go while a report is passed on
};

}  // namespace rf
