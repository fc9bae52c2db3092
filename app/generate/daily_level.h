#pragma once
// The daily level: the generator seeded from the date, the same for every player on
// that date. Its difficulty follows the week: 2 on Monday, rising by a half a day to 5
// on Sunday.
#include <cstdint>
#include <optional>
#include <string>

namespace rf {

struct DailySeed {
  uint64_t seed = 0;
  double difficulty = 0;
  std::string name;  // "daily-YYYY-MM-DD", the files' name
};

class DailyLevel {
 public:
  // From "YYYY-MM-DD" (a real date from 1970 on); none for any other text.
  static std::optional<DailySeed> For(const std::string& date);
};

}  // namespace rf
