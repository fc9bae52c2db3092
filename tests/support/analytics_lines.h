#pragma once
// Reads an analytics stand-in's file back: one JSON record a line, the time stamp
// checked and taken out so that tests compare the rest.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rf::test {

inline std::vector<nlohmann::ordered_json> ReadAnalyticsLines(const std::string& path) {
  static const std::regex kStamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  std::vector<nlohmann::ordered_json> out;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    auto record = nlohmann::ordered_json::parse(line);
    EXPECT_TRUE(record.contains("time") && std::regex_match(record["time"].get<std::string>(), kStamp)) << line;
    record.erase("time");
    out.push_back(std::move(record));
  }
  return out;
}

// The records as compact JSON texts, for readable comparisons.
inline std::vector<std::string> ReadAnalyticsTexts(const std::string& path) {
  std::vector<std::string> out;
  for (const auto& record : ReadAnalyticsLines(path)) out.push_back(record.dump());
  return out;
}

}  // namespace rf::test
