/*
 * Works out which colour each thing shows in a screenshot. OwnPixels first assigns pixels to
 * things by comparing the full picture with those drawn without each thing. For each vision the
 * caller then recolours the picture with Simulate, takes RowBackgrounds of the result, and passes
 * both to Signature with the same pixel lists. Pixels are numbered y * width + x throughout, and
 * the functions share no state.
 */
#include "tools/colours/kind_palette.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace rf::colours {
namespace {

Rgb At(const Bitmap& picture, int x, int y) {
  const Bitmap::Pixel p = picture.At(x, y);
  return {static_cast<double>(p.r), static_cast<double>(p.g), static_cast<double>(p.b)};
}

// Buckets of 16 levels a channel.
int Bucket(const Rgb& c) {
  // Four bits a channel, packed into 12: (200, 100, 50) becomes 12, 6, 3, or 0xC63.
  return (static_cast<int>(c.r) >> 4) << 8 | (static_cast<int>(c.g) >> 4) << 4 | (static_cast<int>(c.b) >> 4);
}

}  // namespace

Bitmap KindPalette::Simulate(const Bitmap& picture, Vision vision) {
  Bitmap out = picture;
  std::unordered_map<uint32_t, uint32_t> seen;  // a screenshot has few distinct colours
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    // The key leaves alpha out, and the alpha byte is not written, so it stays as in the source.
    const uint32_t key = out.rgba[i] << 16 | out.rgba[i + 1] << 8 | out.rgba[i + 2];
    auto it = seen.find(key);
    if (it == seen.end()) {
      const Rgb s =
          ColourVision::Simulate({double(out.rgba[i]), double(out.rgba[i + 1]), double(out.rgba[i + 2])}, vision);
      const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
      it = seen.emplace(key, byte(s.r) << 16 | byte(s.g) << 8 | byte(s.b)).first;
    }
    out.rgba[i] = static_cast<uint8_t>(it->second >> 16);
    out.rgba[i + 1] = static_cast<uint8_t>(it->second >> 8);
    out.rgba[i + 2] = static_cast<uint8_t>(it->second);
  }
  return out;
}

std::vector<Rgb> KindPalette::RowBackgrounds(const Bitmap& picture) {
  std::vector<Rgb> rows(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    std::unordered_map<uint32_t, int> counts;
    uint32_t best = 0;
    int bestCount = 0;
    for (int x = 0; x < picture.width; ++x) {
      const Bitmap::Pixel p = picture.At(x, y);
      const uint32_t key = p.r << 16 | p.g << 8 | p.b;
      // Counts and chooses in one pass: a colour must exceed the best count so far, so in a tie
      // the one that reached it first stays.
      if (++counts[key] > bestCount) bestCount = counts[key], best = key;
    }
    rows[static_cast<size_t>(y)] = {double(best >> 16), double((best >> 8) & 0xFF), double(best & 0xFF)};
  }
  return rows;
}

std::vector<std::vector<int>> KindPalette::OwnPixels(const Bitmap& with, const std::vector<Bitmap>& without,
                                                     const std::vector<Box>& boxes) {
  // Which thing changes each pixel most, and by how much (summed over the channels).
  std::vector<int> owner(static_cast<size_t>(with.width * with.height), -1), change(owner.size(), 0);
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (int y = boxes[i].y0; y < boxes[i].y1; ++y) {
      for (int x = boxes[i].x0; x < boxes[i].x1; ++x) {
        const size_t p = static_cast<size_t>(y * with.width + x);
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d += std::abs(with.rgba[p * 4 + c] - without[i].rgba[p * 4 + c]);
        // Strictly greater, so a pixel that no thing changes keeps owner -1, and in a tie the
        // thing with the lower index keeps it.
        if (d > change[p]) change[p] = d, owner[p] = static_cast<int>(i);
      }
    }
  }
  std::vector<std::vector<int>> own(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (int y = boxes[i].y0; y < boxes[i].y1; ++y) {
      for (int x = boxes[i].x0; x < boxes[i].x1; ++x) {
        // Needs a second walk, since a later thing may have taken over a pixel in the first; now
        // each pixel lands in at most one list.
        if (owner[static_cast<size_t>(y * with.width + x)] == static_cast<int>(i)) own[i].push_back(y * with.width + x);
      }
    }
  }
  return own;
}

std::optional<Rgb> KindPalette::Signature(const Bitmap& picture, const std::vector<int>& own,
                                          const std::vector<Rgb>& rows) {
  struct Sum {
    double r = 0, g = 0, b = 0, distance = 0;
    int count = 0;
  };
  std::map<int, Sum> buckets;
  for (int pixel : own) {
    const int x = pixel % picture.width, y = pixel / picture.width;
    const Rgb c = At(picture, x, y);
    const double distance =
        ColourVision::DeltaE76(ColourVision::ToLab(c), ColourVision::ToLab(rows[static_cast<size_t>(y)]));
    if (distance < kBackgroundDistance) continue;
    Sum& s = buckets[Bucket(c)];
    s.r += c.r, s.g += c.g, s.b += c.b, s.distance += distance;
    ++s.count;
  }
  const Sum* best = nullptr;
  for (const auto& [key, s] : buckets) {
    // Ten pixels at distance 60 sum to 600 and lose to fifty at distance 20, which sum to 1000.
    if (!best || s.distance > best->distance) best = &s;  // the summed distance: count times distance
  }
  if (!best) return std::nullopt;
  // A bucket comes into being together with its first pixel, so count is at least 1 here.
  return Rgb{best->r / best->count, best->g / best->count, best->b / best->count};
}

}  // namespace rf::colours
