#pragma once
// UTF-8 checks for texts that go into or come out of a save file.
#include <string>
#include <string_view>

namespace rf {

class Utf8 {
 public:
  // True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
  // past U+10FFFF).
  static bool IsValid(std::string_view bytes);

  // The bytes with each maximal ill-formed part replaced by U+FFFD, so that the result
  // is always valid.
  static std::string Repaired(std::string_view bytes);
};

}  // namespace rf
