/*
 * Reads and writes RGBA pictures with stb, whose code is compiled in here with PNG, JPEG and BMP
 * as the decodable formats. WritePng and ReadImage return false with a message in error on
 * failure, and ReadImage changes its bitmap only on success. Rows are packed without padding,
 * width * 4 bytes each.
 */
#include "platform/render/bitmap.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace rf {

// At width 4, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. The at() calls check against the
// whole buffer, not the row, so the caller must keep x below width.
Bitmap::Pixel Bitmap::At(int x, int y) const {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3)};
}

bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error) {
  // stb reads height rows of width * 4 bytes without knowing the vector's size, so the two must
  // match exactly.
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
  // Written beside the target and moved over it, so a failed write leaves no torn file.
  std::string temp = path + ".part";
  if (!stbi_write_png(temp.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4)) {
    std::filesystem::remove(temp);
    error = "cannot write the file";
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp);
    error = "cannot replace the file: " + ec.message();
    return false;
  }
  return true;
}

bool ReadImage(const std::string& path, Bitmap& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb expand the file's pixels to RGBA; channels receives the file's own count
  // and is not used.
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
