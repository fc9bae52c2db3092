/*
 * Keeps the first outcome reported since a scene began, while a later star tally replaces the one
 * before it.
 */
#include "flow/editor/play_result.h"

namespace rf {

void PlayResult::SceneBegins(int /*buildIndex*/, const std::string& /*path*/) {
  _outcome.clear();
  _stars = 0;
}

void PlayResult::ReportOutcome(const std::string& outcome) {
  if (_outcome.empty()) _outcome = outcome;
}

void PlayResult::ReportTally(const std::string& name, int value) {
  if (name == kStars) _stars = value;
}

}  // namespace rf
