/*
 * Turns save values into text and back, and also parses the 16-bit entry ids. Numbers go through
 * one strict template, which the vector parser calls once for each of its three parts. A failed
 * parse leaves the caller's value as it was. Text does not round-trip: Format adds JSON quotes and
 * escapes, while Parse takes the characters raw.
 */
#include "save_entry_text.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rf {
namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  T parsed{};
  auto [at, error] = std::from_chars(text.data(), end, parsed);
  // from_chars stops at the first character it cannot use, so at must have reached the end: "12x"
  // fails. Too large a number fails through error, as 65536 does for a uint16_t.
  if (text.empty() || error != std::errc{} || at != end) return false;
  value = parsed;
  return true;
}

// Strips spaces only, no tabs. The vector parser uses it so that "1, 2, 3" passes; single numbers
// are not trimmed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string SaveEntryText::Format(int32_t value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(uint32_t value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(int64_t value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(uint64_t value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(float value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(double value) { return fmt::format("{}", value); }
std::string SaveEntryText::Format(const std::string& value) { return nlohmann::json(value).dump(); }
std::string SaveEntryText::Format(const Vector3& value) { return fmt::format("{},{},{}", value.x, value.y, value.z); }

bool SaveEntryText::Parse(const std::string& text, uint16_t& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, int32_t& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, uint32_t& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, int64_t& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, uint64_t& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, float& value) { return ParseNumber(text, value); }
bool SaveEntryText::Parse(const std::string& text, double& value) { return ParseNumber(text, value); }

bool SaveEntryText::Parse(const std::string& text, std::string& value) {
  value = text;
  return true;
}

bool SaveEntryText::Parse(const std::string& text, Vector3& value) {
  std::string_view rest = text;
  float parts[3];
  for (int i = 0; i < 3; ++i) {
    // The last part takes all that is left, so in "1,2,3,4" it is "3,4", which ParseNumber
    // rejects.
    const size_t comma = i < 2 ? rest.find(',') : rest.size();
    // Without the npos test, comma + 1 would wrap to 0 below, nothing would be removed, and "5"
    // would be read as 5,5,5.
    if (comma == std::string_view::npos || !ParseNumber(Trimmed(rest.substr(0, comma)), parts[i])) return false;
    // For the last part comma equals rest.size(), so the step past it has to be capped.
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  value = Vector3{parts[0], parts[1], parts[2]};
  return true;
}

}  // namespace rf
