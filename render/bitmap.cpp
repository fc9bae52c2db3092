#include "render/bitmap.h"

#include <cstdlib>

#include <zlib.h>

namespace {
// zlib's fastest level compresses a screenshot several times faster than stb's own
// compressor, and smaller.
unsigned char* Deflate(unsigned char* data, int length, int* outLength, int /*quality*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (out && compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
    std::free(out);
    out = nullptr;
  }
  if (out) *outLength = static_cast<int>(size);
  return out;
}
}  // namespace

#define STBIW_ZLIB_COMPRESS Deflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <stb_image.h>

#include "base/file_system.h"

namespace rf {

Bitmap::Pixel Bitmap::At(int x, int y) const {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3)};
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4) {
    error = "there is no picture to write";
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "cannot make the folder " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  // Trying every row filter costs more than it saves on flat-coloured pictures.
  static const bool unfiltered = [] {
    stbi_write_force_png_filter = 0;
    return true;
  }();
  (void)unfiltered;
  // Encoded in memory and written through the atomic replace: every write, flush and
  // rename is checked (stb's own file writer checks none), and a failure leaves no torn
  // or empty file behind.
  int length = 0;
  unsigned char* png =
      stbi_write_png_to_mem(bitmap.rgba.data(), bitmap.width * 4, bitmap.width, bitmap.height, 4, &length);
  if (!png) {
    error = "the picture cannot be encoded";
    return false;
  }
  std::unique_ptr<unsigned char, void (*)(void*)> owned(png, std::free);
  try {
    FileSystem::WriteAtomic(path, std::span<const uint8_t>(png, static_cast<size_t>(length)));
  } catch (const FileSystemError& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool ReadImage(const std::string& path, Bitmap& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    error = why ? why : "unknown failure";
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace rf
