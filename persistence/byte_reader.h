#pragma once
// Typed reads from a shared cursor; a read the remaining bytes cannot serve gives the
// type's default and consumes nothing.
#include <bit>
#include <cstdint>
#include <type_traits>

#include "persistence/byte_cursor.h"

namespace rf {

template <typename T>
class IByteReader {
 public:
  virtual ~IByteReader() = default;
  virtual T Read() = 0;
  virtual bool IsAbleToRead() const = 0;
};

// A little-endian integer or IEEE 754 float of fixed width.
template <typename T>
class FixedWidthReader : public IByteReader<T> {
  static_assert(std::is_arithmetic_v<T>);
  using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;

 public:
  explicit FixedWidthReader(ByteCursor& cursor) : _cursor(cursor) {}

  bool IsAbleToRead() const override { return _cursor.Remaining() >= sizeof(T); }

  T Read() override {
    if (!IsAbleToRead()) return T{};
    const uint8_t* bytes = _cursor.Take(sizeof(T));
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(Bits{bytes[i]} << (8 * i));
    return std::bit_cast<T>(bits);
  }

 private:
  ByteCursor& _cursor;
};

using UShortReader = FixedWidthReader<uint16_t>;
using IntReader = FixedWidthReader<int32_t>;
using UIntReader = FixedWidthReader<uint32_t>;
using LongReader = FixedWidthReader<int64_t>;
using ULongReader = FixedWidthReader<uint64_t>;
using FloatReader = FixedWidthReader<float>;
using DoubleReader = FixedWidthReader<double>;

}  // namespace rf
