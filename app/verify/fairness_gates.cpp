/*
 * Compares the win maps of a level with fixed limits and words each miss as a short line. Failures
 * runs the same Check over both maps with different limits, and Check appends to one shared list,
 * plain results first. Summary joins that list.
 */
#include "app/verify/fairness_gates.h"

#include <fmt/format.h>

namespace rf {

std::vector<std::string> FairnessGates::Failures(int chapter, const WinMap& plain, const WinMap& stars) {
  std::vector<std::string> failures;
  // Check passes over an unmeasured map in silence, so a missing plain map has to be reported
  // here.
  if (!plain.Measured()) failures.push_back("no plain solution mapped");
  Check("", plain, WindowFor(chapter), kMargin, kHoleReach, failures);
  Check("3★ ", stars, kStarsWindow, kStarsMargin, kStarsHoleReach, failures);
  return failures;
}

void FairnessGates::Check(const std::string& prefix, const WinMap& map, int window, int margin, int holeReach,
                          std::vector<std::string>& failures) {
  if (!map.Measured()) return;
  // A crashed run says nothing about the level's timing: the map cannot be trusted.
  if (const int crashes = map.Crashes(); crashes > 0) {
    failures.push_back(fmt::format("{}{} run{} crashed", prefix, crashes, crashes == 1 ? "" : "s"));
  }
  if (map.Window() < window) failures.push_back(fmt::format("{}window {} < {}", prefix, map.Window(), window));
  // A window of 0 has already failed above. In chapter 1, a window of 12 with margins 2 and 9
  // fails twice: "window 12 < 15" and "margins 2/9 < 3".
  if (map.Window() > 0 && (map.EarlyMargin() < margin || map.LateMargin() < margin)) {
    failures.push_back(fmt::format("{}margins {}/{} < {}", prefix, map.EarlyMargin(), map.LateMargin(), margin));
  }
  if (const int holes = map.Holes(holeReach); holes > 0) {
    failures.push_back(fmt::format("{}{} hole{} within ±{}", prefix, holes, holes == 1 ? "" : "s", holeReach));
  }
  if (map.StartChanges()) failures.push_back(fmt::format("{}start tap {}", prefix, map.StartLine()));
}

std::string FairnessGates::Summary(const std::vector<std::string>& failures) {
  if (failures.empty()) return "ok";
  std::string text;
  for (const std::string& f : failures) text += (text.empty() ? "" : ", ") + f;
  return text;
}

}  // namespace rf
