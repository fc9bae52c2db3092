#include "persistence/utf8.h"

#include <cstdint>

namespace rf {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at the start of bytes, or the length of its
// maximal ill-formed prefix (at least 1) as a negative number.
int NextSequence(std::string_view bytes) {
  auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = at(0);
  if (lead < 0x80) return 1;
  int length;
  uint8_t low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<size_t>(i) >= bytes.size()) return -i;
    const uint8_t byte = at(static_cast<size_t>(i));
    const bool fits = i == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
    if (!fits) return -i;
  }
  return length;
}

}  // namespace

bool Utf8::IsValid(std::string_view bytes) {
  while (!bytes.empty()) {
    int n = NextSequence(bytes);
    if (n < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string Utf8::Repaired(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    int n = NextSequence(bytes);
    if (n > 0) {
      out.append(bytes.substr(0, static_cast<size_t>(n)));
    } else {
      out.append(kReplacement);
      n = -n;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return out;
}

}  // namespace rf
