/*
 * Holds integer settings in a map that answers every read, and saves them as one JSON object. The
 * file is read once, in the constructor; after that each change writes the whole map again through
 * the background writer, which gets its own copy of the bytes. A file that fails any check leaves
 * the map empty, never partly filled.
 */
#include "kernel/preferences.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/file_system.h"
#include "base/log.h"

namespace rf {

Preferences::Preferences(std::string path)
    : _path(std::move(path)), _writer([](const FileSystemError& e) {
        // The value stays in memory for this run; the old file is untouched.
        Log::Error(std::string("The preferences could not be saved: ") + e.what());
      }) {
  Load();
}

std::string Preferences::DefaultDataDir() {
  // A variable that is set but empty counts as unset. The last choice is relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ropefall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ropefall";
  return "ropefall-data";
}

void Preferences::Load() {
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = FileSystem::ReadDataFile(_path);
  } catch (const FileSystemError& e) {
    Log::Error(std::string("The preferences cannot be read, so they start empty: ") + e.what());
    return;
  }
  // No data is not an error: the map stays empty and nothing is logged.
  if (!bytes) return;
  try {
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    // Filled aside and moved in only when every entry has passed, so one bad entry discards the
    // whole file.
    std::map<std::string, int32_t> values;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!it.value().is_number_integer()) throw std::runtime_error("\"" + it.key() + "\" is not a whole number");
      // Read as 64 bits so the range can be tested before narrowing: 3000000000 is refused instead
      // of wrapping to a negative number.
      auto v = it.value().get<int64_t>();
      if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error("\"" + it.key() + "\" is out of range");
      values[it.key()] = static_cast<int32_t>(v);
    }
    _values = std::move(values);
  } catch (const std::exception& e) {
    // The next save replaces the file; a copy beside it keeps the player's progress for
    // recovery by hand (one copy: the latest damaged file).
    const std::string kept = _path + ".damaged";
    std::string where = ", kept as " + kept;
    try {
      FileSystem::WriteAtomic(kept, *bytes);
    } catch (const FileSystemError& copy) {
      where = std::string(" and cannot be kept: ") + copy.what();
    }
    Log::Error("The preferences file " + _path + " is damaged (" + e.what() + ")" + where +
               "; the preferences start empty.");
  }
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
  auto it = _values.find(key);
  return it == _values.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
  _values[key] = value;
  Save();
}

void Preferences::DeleteKey(const std::string& key) {
  // Erasing an absent key removes nothing and so causes no write.
  if (_values.erase(key)) Save();
}

void Preferences::Save() {
  nlohmann::json j = nlohmann::json::object();
  // The map is sorted by key, so equal contents give the same text whatever the order of changes.
  for (const auto& [k, v] : _values) j[k] = v;
  std::string text = j.dump(2) + "\n";
  _writer.Write(_path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace rf
