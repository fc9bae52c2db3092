/*
 * Runs the measurement and writes its report in order: the table, the win maps and, for a full run
 * only, the chapter curve and the plot. Results go to `out`, while progress and the plot's errors
 * go to `progress`.
 */
#include "app/verify/level_stats_command.h"

#include "app/verify/difficulty_curve.h"
#include "app/verify/difficulty_plot.h"
#include "app/verify/level_stats.h"

namespace rf {

int RunLevelStats(const std::string& plotPath, const std::string& only, const std::string& script, std::ostream& out,
                  std::ostream& progress) {
  const auto rows = LevelStats().Run(progress, only, script);
  LevelStats::PrintTable(rows, out);
  out << "\n";
  LevelStats::PrintMaps(rows, out);
  // A plot of one level would stand in for the whole build order's.
  if (!only.empty()) return 0;
  out << "\n";
  DifficultyCurve::Print(DifficultyCurve::Chapters(rows), out);
  std::string error;
  // The table, maps and curve are already written by now, so a failed plot changes only the
  // message and the exit status.
  if (!DifficultyPlot(rows).Write(plotPath, error)) {
    progress << "ropefall: cannot write the plot " << plotPath << ": " << error << "\n";
    return 1;
  }
  progress << "wrote " << plotPath << "\n";
  return 0;
}

}  // namespace rf
