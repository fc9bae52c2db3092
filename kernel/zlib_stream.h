#pragma once
// zlib's format (deflate with a header and a checksum) for small texts held in memory.
// Inflating stops at a cap, so a few bytes that inflate to gigabytes cost no more than
// the cap.
#include <stdexcept>
#include <string>
#include <string_view>

namespace rf::ZlibStream {

// Why bytes could not be inflated, in a short sentence.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Deflate(std::string_view bytes);
// Throws Error on damaged or cut-short data, on bytes after the end of the stream, and
// when the result would pass `limit` bytes.
std::string Inflate(std::string_view bytes, size_t limit);

}  // namespace rf::ZlibStream
