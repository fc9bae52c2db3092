/*
 * Encodes a record in two walks over the section table. The first, in DataLength, checks each
 * section and adds up its encoded size; the second, in Write, fills a buffer of that size rounded
 * up to a power of two. Output indexes without a bounds check, so the sizes measured in the first
 * walk must match what Put writes in the second.
 */
#include "persistence/save_file_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "persistence/save_section.h"
#include "persistence/utf8.h"

namespace rf {
namespace {

// A power of two itself, so an empty record's 16 bytes become exactly 256.
constexpr size_t kMinimumFileLength = 256;

// Seven bits go in each byte: 127 takes one byte, 128 takes two. Zero still takes one.
size_t LebLength(uint64_t value) {
  size_t n = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++n;
  }
  return n;
}

// These overloads must agree with Output::Put for each type.
template <typename T>
size_t EncodedLength(const T&) {
  return sizeof(T);
}
size_t EncodedLength(const Vector3&) { return 12; }
size_t EncodedLength(const std::string& text) { return LebLength(text.size()) + text.size(); }

// Writes into a buffer sized beforehand, so nothing here can run past its end.
class Output {
 public:
  explicit Output(std::vector<uint8_t>& bytes) : _bytes(bytes) {}

  template <typename T>
  void Put(T value) {
    static_assert(std::is_arithmetic_v<T>);
    using Bits = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
    // The bits are kept as they are and written lowest byte first on any host: 0x0102 becomes 02
    // 01.
    const auto bits = std::bit_cast<Bits>(value);
    for (size_t i = 0; i < sizeof(T); ++i) _bytes[_at++] = static_cast<uint8_t>(bits >> (8 * i));
  }
  void Put(const Vector3& v) {
    Put(v.x);
    Put(v.y);
    Put(v.z);
  }
  void Put(const std::string& text) {
    uint64_t length = text.size();
    // A do loop, so an empty text still writes its zero length byte. A length of 300 becomes AC
    // 02.
    do {
      uint8_t byte = length & 0x7F;
      length >>= 7;
      if (length != 0) byte |= 0x80;
      _bytes[_at++] = byte;
    } while (length != 0);
    std::memcpy(_bytes.data() + _at, text.data(), text.size());
    _at += text.size();
  }

 private:
  std::vector<uint8_t>& _bytes;
  size_t _at = 0;
};

template <typename T>
void CheckSection(const DataSource& record, const SaveSection<T>& section) {
  const uint16_t count = record.*section.count;
  const auto& ids = record.*section.ids;
  const auto& values = record.*section.values;
  // Longer arrays are allowed; the entries past the count are not written.
  if (ids.size() < count || values.size() < count) {
    throw std::invalid_argument("cannot write the save record: its count of " + std::string(section.description) +
                                " is " + std::to_string(count) + " but it holds " + std::to_string(ids.size()) +
                                " ids and " + std::to_string(values.size()) + " values");
  }
  if constexpr (std::is_same_v<T, std::string>) {
    for (size_t i = 0; i < count; ++i) {
      if (!Utf8::IsValid(values[i])) {
        throw std::invalid_argument("cannot write the save record: the text with id " + std::to_string(ids[i]) +
                                    " is not valid UTF-8");
      }
      // StringReader rejects a length of 2^31 or more, so such a file could not be read back.
      if (values[i].size() >= (size_t{1} << 31)) {
        throw std::invalid_argument("cannot write the save record: the text with id " + std::to_string(ids[i]) +
                                    " is 2 GiB or longer");
      }
    }
  }
}

}  // namespace

size_t SaveFileWriter::DataLength(const DataSource& record) {
  size_t length = 0;
  ForEachSaveSection([&](const auto& section) {
    CheckSection(record, section);
    const uint16_t count = record.*section.count;
    const auto& values = record.*section.values;
    // Two bytes for the count and two for each id: three 32-bit integers give 2 + 6 + 12 = 20
    // bytes.
    length += 2 + 2 * size_t{count};
    for (size_t i = 0; i < count; ++i) length += EncodedLength(values[i]);
  });
  return length;
}

// 256 stays 256, while 257 becomes 512.
size_t SaveFileWriter::FileLength(size_t dataLength) { return std::bit_ceil(std::max(dataLength, kMinimumFileLength)); }

std::vector<uint8_t> SaveFileWriter::Write(const DataSource& record) {
  // DataLength throws on a bad record before the buffer exists. The zeros left after the last
  // section are the padding.
  std::vector<uint8_t> bytes(FileLength(DataLength(record)), 0);
  Output out(bytes);
  ForEachSaveSection([&](const auto& section) {
    const uint16_t count = record.*section.count;
    const auto& ids = record.*section.ids;
    const auto& values = record.*section.values;
    out.Put(count);
    for (size_t i = 0; i < count; ++i) out.Put(values[i]);
    for (size_t i = 0; i < count; ++i) out.Put(ids[i]);
  });
  return bytes;
}

}  // namespace rf
