/*
 * Converts between bytes and unpadded base64 text. Both directions shift their input into a 32-bit
 * accumulator and take groups off its low end as soon as enough bits are there; old bits simply
 * fall off the top.
 */
#include "base/base64_url.h"

#include <array>
#include <cstdint>

namespace rf::Base64Url {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> ValueTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kNotInAlphabet;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
// Built at compile time from the alphabet, so encoding and decoding cannot disagree.
constexpr std::array<int8_t, 256> kValues = ValueTable();

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t bits = 0;
  int count = 0;
  for (unsigned char c : bytes) {
    bits = (bits << 8) | c;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kAlphabet[(bits >> count) & 63];
    }
  }
  // Fills the last group with zero bits: the single byte "A" leaves 2 bits over and becomes "QQ".
  if (count > 0) out += kAlphabet[(bits << (6 - count)) & 63];
  return out;
}

std::optional<std::string> Decode(std::string_view text, size_t* badAt) {
  // One character past a group holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) {
    if (badAt) *badAt = text.size();
    return std::nullopt;
  }
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int8_t v = kValues[static_cast<unsigned char>(text[i])];
    if (v == kNotInAlphabet) {
      if (badAt) *badAt = i;
      return std::nullopt;
    }
    bits = (bits << 6) | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // The 2 or 4 bits left over are dropped without a look, so "QR" decodes to "A" just as "QQ"
  // does.
  return out;
}

}  // namespace rf::Base64Url
