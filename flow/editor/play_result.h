#pragma once
// How the editor's test play of a level went: the first outcome the scene reported and
// the stars it holds. Every scene load starts it afresh; the editor listens to the engine's
// run reports through it while the editor lives.
#include <string>

#include "kernel/run_report.h"

namespace rf {

class PlayResult final : public RunReport {
 public:
  // "win", "loss", or empty while the scene plays on.
  const std::string& Outcome() const { return _outcome; }
  int Stars() const { return _stars; }

  void SceneBegins(int buildIndex, const std::string& path) override;
  void ReportOutcome(const std::string& outcome) override;
  void ReportTally(const std::string& name, int value) override;

 private:
  static constexpr const char* kStars = "stars";

  std::string _outcome;
  int _stars = 0;
};

}  // namespace rf
