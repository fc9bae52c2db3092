/*
 * Reads a level file into memory under a byte limit and turns it into a JSON value, with failures
 * thrown as LevelError. A scan of the raw text bounds the nesting first, then the library parses
 * with its exceptions off. Only when that gives a discarded value is the same text parsed again,
 * through a listener that records where it broke, so a good file pays for one parse. The methods
 * are static and keep nothing between calls.
 */
#include "kernel/level_text.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "kernel/level_error.h"
#include "kernel/level_limits.h"

namespace rf {
namespace {

// The JSON library's error numbers that we name ourselves.
constexpr int kNumberOverflow = 406;
// A longer token is cut in messages.
constexpr std::size_t kShownToken = 40;

std::string LineAndColumn(const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return fmt::format("line {} column {}", line, column);
}

std::string Shown(const std::string& token) {
  return token.size() <= kShownToken ? token : token.substr(0, kShownToken) + "...";
}

std::string ShownByte(char c) {
  // Plain char may be signed; without the cast a byte from 0x80 up would turn negative and print
  // as a wrong hex number.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) return fmt::format("'{}'", c);
  return fmt::format("byte 0x{:02x}", byte);
}

// Listens to a parse only for where and why it fails.
class ErrorFinder : public nlohmann::json::json_sax_t {
 public:
  std::size_t at = 0;  // the byte after the failing token
  std::string token;
  int id = 0;

  // The value handlers all return true, because false would end the parse before it reaches the
  // error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::json::exception& error) override {
    at = position;
    token = lastToken;
    id = error.id;
    return false;
  }
};

}  // namespace

nlohmann::json LevelText::ParseFile(const std::string& fullPath, const std::string& shownPath) {
  return Parse(ReadFile(fullPath, shownPath), shownPath);
}

std::string LevelText::ReadFile(const std::string& fullPath, const std::string& shownPath) {
  std::error_code error;
  auto status = std::filesystem::status(fullPath, error);
  // The error_code overload does not throw, so a missing or unreachable file ends as a LevelError
  // like the other failures.
  if (error || !std::filesystem::exists(status)) throw LevelError(shownPath, "", "cannot open the file");
  if (!std::filesystem::is_regular_file(status)) throw LevelError(shownPath, "", "is not a regular file");
  auto size = std::filesystem::file_size(fullPath, error);
  // A size that cannot be had is let through here, since the bounded read below enforces the limit
  // anyway.
  if (!error && size > LevelLimits::kFileBytes)
    throw LevelError(shownPath, "",
                     fmt::format("is {} bytes; a level file holds at most {}", size, LevelLimits::kFileBytes));
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) throw LevelError(shownPath, "", "cannot open the file");
  // One byte past the limit tells a file that grew since it was measured.
  std::string text(LevelLimits::kFileBytes + 1, '\0');
  // A file shorter than the buffer sets the stream's fail bit, which is expected; gcount tells how
  // many bytes really came. An empty file gives an empty text, which Parse then refuses.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > LevelLimits::kFileBytes)
    throw LevelError(shownPath, "", fmt::format("a level file holds at most {} bytes", LevelLimits::kFileBytes));
  return text;
}

nlohmann::json LevelText::Parse(const std::string& text, const std::string& shownPath) {
  CheckNesting(text, shownPath);
  // No callback and no exceptions: a text that fails comes back as a discarded value.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) FailParse(text, shownPath);
  return root;
}

// Counts open brackets outside strings: ["[", {}] peaks at 2, as the quoted one is skipped. This
// does not validate. A stray closer can take depth below zero, but the parser gets no further than
// that byte.
void LevelText::CheckNesting(const std::string& text, const std::string& shownPath) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        // Skips the escaped character, so that \" does not end the string. A backslash as the last
        // byte just ends the loop.
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      if (++depth > LevelLimits::kJsonDepth)
        throw LevelError(shownPath, LineAndColumn(text, i),
                         fmt::format("nests deeper than {} levels", LevelLimits::kJsonDepth));
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

void LevelText::FailParse(const std::string& text, const std::string& shownPath) {
  ErrorFinder finder;
  nlohmann::json::sax_parse(text, &finder);
  if (finder.id == kNumberOverflow) {
    // The place of the number itself, not of what follows it.
    const std::size_t start = finder.at >= finder.token.size() ? finder.at - finder.token.size() : 0;
    throw LevelError(shownPath, LineAndColumn(text, start),
                     "not valid JSON: number overflow parsing '" + Shown(finder.token) + "'");
  }
  // The parser stops on the byte it cannot take; past the end, the text was cut short.
  const std::size_t byte = finder.at > 0 ? finder.at - 1 : 0;
  const std::string where = LineAndColumn(text, byte);
  if (byte >= text.size()) throw LevelError(shownPath, where, "not valid JSON: the text ends before its value does");
  throw LevelError(shownPath, where, "not valid JSON: unexpected " + ShownByte(text[byte]));
}

}  // namespace rf
