#pragma once
// A quick 64-bit hash built up piece by piece, for telling whether drawing data repeats.
// Floats are hashed by their bits, so equal means bit-for-bit equal.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rf {

class Hash64 {
 public:
  Hash64& Add(uint64_t v) {
    _h ^= v + 0x9E3779B97F4A7C15ull + (_h << 6) + (_h >> 2);
    _h *= 0xFF51AFD7ED558CCDull;
    _h ^= _h >> 32;
    return *this;
  }
  Hash64& Add(float v) { return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  Hash64& Add(int v) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  Hash64& Add(std::string_view s) {
    Add(static_cast<uint64_t>(s.size()));
    for (size_t i = 0; i < s.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, s.data() + i, s.size() - i < 8 ? s.size() - i : 8);
      Add(word);
    }
    return *this;
  }
  uint64_t Value() const { return _h == 0 ? 1 : _h; }  // never 0, which means "none"

 private:
  uint64_t _h = 0x243F6A8885A308D3ull;
};

}  // namespace rf
