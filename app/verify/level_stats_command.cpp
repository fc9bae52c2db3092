#include "app/verify/level_stats_command.h"

#include "app/verify/difficulty_plot.h"
#include "app/verify/level_stats.h"

namespace rf {

int RunLevelStats(const std::string& plotPath, std::ostream& out, std::ostream& progress) {
  const auto rows = LevelStats().Run(progress);
  LevelStats::PrintTable(rows, out);
  std::string error;
  if (!DifficultyPlot(rows).Write(plotPath, error)) {
    progress << "ropefall: cannot write the plot " << plotPath << ": " << error << "\n";
    return 1;
  }
  progress << "wrote " << plotPath << "\n";
  return 0;
}

}  // namespace rf
