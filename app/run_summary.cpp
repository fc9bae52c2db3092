/*
 * Listens to an engine's reports from construction to destruction and files each one under the
 * scene that began last.
 */
#include "app/run_summary.h"

#include "kernel/engine.h"

namespace rf {

RunSummary::RunSummary(Engine& engine) : _engine(engine) { _engine.Reports().Add(*this); }

RunSummary::~RunSummary() { _engine.Reports().Remove(*this); }

void RunSummary::SceneBegins(int buildIndex, const std::string& path) {
  // The new entry starts with an empty outcome, which is what lets ReportOutcome fill it once and
  // ignore later ones.
  _history.push_back({buildIndex, path, "", {}});
}

void RunSummary::ReportOutcome(const std::string& outcome) {
  if (!_history.empty() && _history.back().outcome.empty()) _history.back().outcome = outcome;
}

void RunSummary::ReportTally(const std::string& name, int value) {
  if (!_history.empty()) _history.back().tallies[name] = value;
}

}  // namespace rf
