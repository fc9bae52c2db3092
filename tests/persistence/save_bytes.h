/*
 * Builds the byte vectors that save file tests compare or read: hex text, where extra spaces may
 * group fields, is parsed, joined and zero-padded.
 */
#pragma once
// Byte helpers for save file tests.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace rf::test {

// "01 00 ff" -> {0x01, 0x00, 0xFF}
inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> bytes;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
  return bytes;
}

// Takes a by value, so the caller's vector stays unchanged.
inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::vector<uint8_t> Zeros(size_t n) { return std::vector<uint8_t>(n, 0); }

}  // namespace rf::test
