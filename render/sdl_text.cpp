/*
 * Turns labels into textures and keeps them by text, language, pixel size, wrap width and
 * alignment. A hit in Get only stamps the entry with the current frame; a miss renders a surface
 * and uploads it. EndFrame advances the frame count that those stamps are measured against.
 */
#include "render/sdl_text.h"

#include <SDL.h>

namespace rf {
namespace {
constexpr long long kKeepFrames = 120;
}

SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlText::~SdlText() {
  for (auto& [key, t] : _cache) SDL_DestroyTexture(t.texture);
}

const SdlText::Texture* SdlText::Get(const std::string& text, const std::string& language, int pixelSize, int wrapWidth,
                                     int align) {
  if (!_fonts.Ready() || text.empty() || pixelSize <= 0) return nullptr;
  auto key = std::make_tuple(text, language, pixelSize, wrapWidth, align);
  auto it = _cache.find(key);
  if (it != _cache.end()) {
    it->second.lastUsed = _frame;
    return &it->second;
  }
  // The surface is only a stopover: its size is read before it is freed, and a failure caches
  // nothing, so the next call tries again.
  SDL_Surface* surface = _fonts.Render(text, language, pixelSize, wrapWidth, align);
  if (!surface) return nullptr;
  Texture t;
  t.texture = SDL_CreateTextureFromSurface(_renderer, surface);
  t.width = surface->w;
  t.height = surface->h;
  t.lastUsed = _frame;
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);  // labels that pulse stay smooth
  // Map entries stay where they are, so the pointer holds until EndFrame drops that entry.
  return &_cache.emplace(key, t).first->second;
}

void SdlText::EndFrame() {
  ++_frame;
  for (auto it = _cache.begin(); it != _cache.end();) {
    // A label last used in frame 10 goes when the count reaches 131.
    if (_frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = _cache.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rf
