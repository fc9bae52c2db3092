/*
 * Turns a JSON file into a sorted map of keys to texts and fills numbered placeholders in a text.
 * Load reads the bytes and hands them to Parse, and failures of reading, syntax or shape come out
 * as TextTableError with the shown path in front. One bad value rejects the whole table, so a
 * caller never gets half of one.
 */
#include "kernel/text/text_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/file_system.h"

namespace rf {

TextTable TextTable::Load(const std::string& fullPath, const std::string& shownPath) {
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = FileSystem::ReadAll(fullPath);
  } catch (const FileSystemError& e) {
    throw TextTableError(fmt::format("{}: cannot be read: {}", shownPath, e.what()));
  }
  if (!bytes) throw TextTableError(fmt::format("{}: no such file", shownPath));
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), shownPath);
}

TextTable TextTable::Parse(std::string_view json, const std::string& shownPath) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw TextTableError(fmt::format("{}: not valid JSON: {}", shownPath, e.what()));
  }
  if (!j.is_object()) throw TextTableError(fmt::format("{}: expected an object of keys to texts", shownPath));
  TextTable table;
  for (const auto& [key, value] : j.items()) {
    if (!value.is_string()) throw TextTableError(fmt::format("{}: \"{}\": expected a text", shownPath, key));
    table._texts.emplace(key, value.get<std::string>());
  }
  return table;
}

const std::string* TextTable::Find(std::string_view key) const {
  auto it = _texts.find(key);
  return it == _texts.end() ? nullptr : &it->second;
}

std::vector<std::string> TextTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_texts.size());
  for (const auto& [key, text] : _texts) keys.push_back(key);
  return keys;
}

// Goes over the text once and never rescans an inserted value, so an argument that itself contains
// "{1}" is shown literally. With the single argument "3", "{0} of {1}" becomes "3 of {1}".
std::string TextTable::Fill(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = text.substr(i + 1, close - i - 1);
        // At most two digits, which also keeps stoi from overflowing; "{100}" stays as written.
        bool numeric = digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string_view::npos;
        if (numeric) {
          size_t n = static_cast<size_t>(std::stoi(std::string(digits)));
          if (n < args.size()) {
            out += args[n];
            // The loop's own increment then steps past the closing brace.
            i = close;
            continue;
          }
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace rf
