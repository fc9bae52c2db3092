#pragma once
// A read position over a file's bytes, shared by all the readers of one file.
#include <cstddef>
#include <cstdint>
#include <span>

namespace rf {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}

  size_t Offset() const { return _offset; }
  size_t Remaining() const { return _bytes.size() - _offset; }

  // The next n bytes, consumed; the caller has checked Remaining().
  const uint8_t* Take(size_t n) {
    const uint8_t* start = _bytes.data() + _offset;
    _offset += n;
    return start;
  }

 private:
  std::span<const uint8_t> _bytes;
  size_t _offset = 0;
};

}  // namespace rf
