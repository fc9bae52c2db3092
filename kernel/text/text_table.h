#pragma once
// One language's texts: a JSON object of keys to strings, read from one file. Keys
// are dotted names ("settings.title"); a text may hold {0}, {1}... for values that
// code fills in (Format).
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

// A text file that cannot be used; the message names the file and the place.
class TextTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextTable {
 public:
  TextTable() = default;
  // Reads the file at fullPath; messages name it shownPath. Throws TextTableError for a
  // missing file, bad JSON, or a value that is not a string.
  static TextTable Load(const std::string& fullPath, const std::string& shownPath);
  // The same from text already in memory.
  static TextTable Parse(std::string_view json, const std::string& shownPath);

  // The text of the key; none when the table lacks it.
  const std::string* Find(std::string_view key) const;
  std::vector<std::string> Keys() const;
  bool Empty() const { return _texts.empty(); }

  // The text with {0}, {1}... replaced by args in order. A placeholder without a value
  // stays as written, so a short argument list shows where it fell short.
  static std::string Fill(std::string_view text, const std::vector<std::string>& args);

 private:
  std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace rf
