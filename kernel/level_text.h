#pragma once
// The text of a level, template or material file, read and parsed within the level
// limits. Every failure is a LevelError naming the file and, where there is one, the line
// and column, in words of ours:
//   "level.json: line 1 column 28: not valid JSON: unexpected ']'"
#include <string>

#include <nlohmann/json.hpp>

namespace rf {

class LevelText {
 public:
  // fullPath is read; messages name the file shownPath.
  static nlohmann::json ParseFile(const std::string& fullPath, const std::string& shownPath);
  // The text of such a file, read once: only a regular file, at most the file limit.
  static std::string ReadFile(const std::string& fullPath, const std::string& shownPath);
  // Refuses nesting past the limit before parsing: copies, dumps and destruction of a
  // parsed value recurse as deep as it nests.
  static nlohmann::json Parse(const std::string& text, const std::string& shownPath);

 private:
  static void CheckNesting(const std::string& text, const std::string& shownPath);
  [[noreturn]] static void FailParse(const std::string& text, const std::string& shownPath);
};

}  // namespace rf
