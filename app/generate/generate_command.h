#pragma once
// `ropefall generate --seed S [--difficulty D] --out DIR` and `ropefall daily --date
// YYYY-MM-DD --out DIR`: write NAME.json and NAME.input into DIR and print their paths.
#include <cstdint>
#include <ostream>
#include <string>

namespace rf {

// 0 when both files are written; 1 with a line on `err` when no attempt passed or the
// files cannot be written. Progress goes to `err` too.
int RunGenerate(uint64_t seed, double difficulty, const std::string& outDir, std::ostream& out, std::ostream& err);
int RunDaily(const std::string& date, const std::string& outDir, std::ostream& out, std::ostream& err);

}  // namespace rf
