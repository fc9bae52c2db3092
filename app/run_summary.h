#pragma once
// A run's summary: every scene an engine loaded, in order, with the first outcome it
// reported and the last value of each of its counts. Headless runs print it, verify, the
// search and the generator read it.
//
//   auto engine = CreateGameEngine(options);
//   RunSummary summary(*engine);   // listens from here on; goes before its engine
//   ... frames ...
//   summary.SceneOutcome();        // "win", "loss", or empty while the scene plays on
#include <map>
#include <string>
#include <vector>

#include "kernel/run_report.h"

namespace rf {

class Engine;

class RunSummary final : public RunReport {
 public:
  struct ScenePlay {
    int index;  // build index, -1 outside the build list
    std::string path;
    std::string outcome;                 // empty until one is reported
    std::map<std::string, int> tallies;  // counts the scene keeps for summaries ("stars")
  };

  explicit RunSummary(Engine& engine);
  ~RunSummary() override;
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;

  // The current scene's first outcome; empty until it reports one, or before any scene.
  std::string SceneOutcome() const { return _history.empty() ? "" : _history.back().outcome; }
  // Every scene loaded while this listened, in order, with its outcome.
  const std::vector<ScenePlay>& History() const { return _history; }

  void SceneBegins(int buildIndex, const std::string& path) override;
  // The first outcome of a scene stands; reports before any scene are dropped.
  void ReportOutcome(const std::string& outcome) override;
  // The last value of a count stands.
  void ReportTally(const std::string& name, int value) override;

 private:
  Engine& _engine;
  std::vector<ScenePlay> _history;
};

}  // namespace rf
