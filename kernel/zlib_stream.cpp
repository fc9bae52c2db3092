/*
 * Packs a whole string into a zlib stream in one call, and unpacks one chunk by chunk so that the
 * size of the result is checked as it grows. Failures in either direction leave as Error. The
 * inflate state belongs to a local object, so a throw from the loop still releases it.
 */
#include "kernel/zlib_stream.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <zlib.h>

namespace rf::ZlibStream {
namespace {

constexpr size_t kChunk = 16 * 1024;

struct InflateStream {
  z_stream z{};
  InflateStream() {
    // A throw here skips the destructor, so inflateEnd runs only after a successful inflateInit.
    if (inflateInit(&z) != Z_OK) throw Error("zlib cannot start inflating");
  }
  ~InflateStream() { inflateEnd(&z); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
};

}  // namespace

std::string Deflate(std::string_view bytes) {
  // The worst-case size, so compress2 has room even for input that does not shrink; it then
  // overwrites size with the length used, and the string is cut to that.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw Error("zlib cannot deflate the data");
  out.resize(size);
  return out;
}

std::string Inflate(std::string_view bytes, size_t limit) {
  InflateStream stream;
  z_stream& z = stream.z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buffer[kChunk];
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    const int status = inflate(&z, Z_NO_FLUSH);
    const size_t produced = sizeof buffer - z.avail_out;
    // Checked before the append, so out never passes the limit: with 20000, a first full chunk
    // makes 16384 and passes, a second would make 32768 and throws.
    if (out.size() + produced > limit) throw Error(fmt::format("it inflates past {} bytes", limit));
    out.append(buffer, produced);
    if (status == Z_STREAM_END) break;
    if (status == Z_NEED_DICT || status == Z_DATA_ERROR)
      throw Error(std::string("the compressed data is damaged") + (z.msg ? std::string(" (") + z.msg + ")" : ""));
    if (status == Z_MEM_ERROR) throw Error("zlib ran out of memory");
    // No progress with all input used: the stream was cut short.
    if (status == Z_BUF_ERROR || (z.avail_in == 0 && produced == 0)) throw Error("the compressed data is cut short");
  }
  if (z.avail_in != 0) throw Error("bytes follow the end of the compressed data");
  return out;
}

}  // namespace rf::ZlibStream
