#pragma once
// ropefall verify --stats: measures every level, prints the table and writes the plot;
// with a level named, measures only that one and leaves the plot alone.
#include <ostream>
#include <string>

namespace rf {

// Returns the program's exit status: 1 when the plot cannot be written. `script`, when not
// empty, is the one script of the level to map.
int RunLevelStats(const std::string& plotPath, const std::string& only, const std::string& script, std::ostream& out,
                  std::ostream& progress);

}  // namespace rf
