#pragma once
// An image in memory: 8-bit RGBA, top row first. Written to PNG files for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace rf {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  struct Pixel {
    uint8_t r, g, b, a;
  };
  // x from the left, y from the top.
  Pixel At(int x, int y) const;
};

// Writes a PNG file, making its folder when missing; on failure says why in `error`.
bool WritePng(const std::string& path, const Bitmap& bitmap, std::string& error);
// Reads a PNG, JPEG or BMP file; on failure says why in `error`.
bool ReadImage(const std::string& path, Bitmap& out, std::string& error);

}  // namespace rf
