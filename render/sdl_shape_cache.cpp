#include "render/sdl_shape_cache.h"

#include <algorithm>
#include <cmath>

#include "render/hash64.h"

namespace rf {
namespace {
constexpr long long kKeepFrames = 120;
constexpr int kLargestSide = 2048;

// Blending into a clear picture leaves its colours multiplied by their alpha; a picture
// is copied with straight alpha, so that is undone.
void Unpremultiply(std::vector<Uint32>& pixels) {
  for (Uint32& p : pixels) {
    Uint32 a = p >> 24;
    if (a == 0 || a == 255) continue;
    Uint32 out = a << 24;
    for (int shift = 0; shift < 24; shift += 8) {
      Uint32 c = (p >> shift) & 0xFF;
      out |= std::min<Uint32>(255, (c * 255 + a / 2) / a) << shift;
    }
    p = out;
  }
}
}  // namespace

SdlShapeCache::SdlShapeCache(SDL_Renderer* renderer, SdlTriangles& triangles, Uint32 format)
    : _renderer(renderer), _triangles(triangles), _format(format) {}

SdlShapeCache::~SdlShapeCache() { Clear(); }

void SdlShapeCache::Clear() {
  for (auto& [key, picture] : _pictures) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
  _pictures.clear();
  _seen.clear();
}

bool SdlShapeCache::Draw(uint64_t shapeKey, Vector2 origin, const SDL_Vertex* vertices, const int* indices,
                         int indexCount) {
  // The software renderer snaps every corner to a whole pixel, so a shape drawn at another
  // fraction of a pixel can come out a pixel wider or narrower: a picture serves the
  // places of its own quarter of a pixel only.
  auto quarter = [](float v) { return static_cast<int>(std::floor((v - std::floor(v)) * 4)); };
  uint64_t key = Hash64().Add(shapeKey).Add(quarter(origin.x)).Add(quarter(origin.y)).Value();
  auto it = _pictures.find(key);
  if (it == _pictures.end()) {
    auto seen = _seen.find(key);
    if (seen == _seen.end() || seen->second < _frame - 1) {
      _seen[key] = _frame;
      return false;
    }
    _seen.erase(seen);
    it = _pictures.emplace(key, Make(origin, vertices, indices, indexCount)).first;
  }
  Picture& p = it->second;
  p.lastUsed = _frame;
  if (!p.texture) return false;
  // At the whole pixel nearest to the place, as the software renderer places triangles
  // too: the copy is then a plain blit.
  SDL_Rect at{static_cast<int>(std::lround(origin.x - p.phase.x)) + p.rect.x,
              static_cast<int>(std::lround(origin.y - p.phase.y)) + p.rect.y, p.rect.w, p.rect.h};
  SDL_RenderCopy(_renderer, p.texture, nullptr, &at);
  return true;
}

SdlShapeCache::Picture SdlShapeCache::Make(Vector2 origin, const SDL_Vertex* vertices, const int* indices,
                                           int indexCount) {
  Picture p;
  if (indexCount <= 0) return p;
  Vector2 base(std::floor(origin.x), std::floor(origin.y));
  p.phase = origin - base;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < indexCount; ++i) {
    const SDL_FPoint& q = vertices[indices[i]].position;
    minX = std::min(minX, q.x - base.x);
    minY = std::min(minY, q.y - base.y);
    maxX = std::max(maxX, q.x - base.x);
    maxY = std::max(maxY, q.y - base.y);
  }
  p.rect.x = static_cast<int>(std::floor(minX)) - 1;
  p.rect.y = static_cast<int>(std::floor(minY)) - 1;
  p.rect.w = static_cast<int>(std::ceil(maxX)) + 2 - p.rect.x;
  p.rect.h = static_cast<int>(std::ceil(maxY)) + 2 - p.rect.y;
  if (p.rect.w > kLargestSide || p.rect.h > kLargestSide) return p;

  SDL_Texture* target = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, p.rect.w, p.rect.h);
  if (!target) return p;
  // The triangles in the picture's own pixels, the same fractions of a pixel included.
  _local.clear();
  _order.clear();
  for (int i = 0; i < indexCount; ++i) {
    SDL_Vertex v = vertices[indices[i]];
    v.position.x -= base.x + static_cast<float>(p.rect.x);
    v.position.y -= base.y + static_cast<float>(p.rect.y);
    _local.push_back(v);
    _order.push_back(i);
  }
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  bool drawn = SDL_SetRenderTarget(_renderer, target) == 0;
  if (drawn) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    _triangles.Draw(_local.data(), static_cast<int>(_local.size()), _order.data(), static_cast<int>(_order.size()));
    _pixels.assign(static_cast<size_t>(p.rect.w) * static_cast<size_t>(p.rect.h), 0);
    drawn = SDL_RenderReadPixels(_renderer, nullptr, _format, _pixels.data(), p.rect.w * 4) == 0;
  }
  SDL_SetRenderTarget(_renderer, previous);
  SDL_DestroyTexture(target);
  if (!drawn) return p;
  Unpremultiply(_pixels);
  p.texture = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, p.rect.w, p.rect.h);
  if (!p.texture) return p;
  SDL_UpdateTexture(p.texture, nullptr, _pixels.data(), p.rect.w * 4);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p;
}

void SdlShapeCache::EndFrame() {
  for (auto it = _pictures.begin(); it != _pictures.end();) {
    if (_frame - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _pictures.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(_seen, [&](const auto& entry) { return entry.second < _frame - 1; });
  ++_frame;
}

}  // namespace rf
