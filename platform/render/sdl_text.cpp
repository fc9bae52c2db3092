/*
 * Turns strings into white textures and keeps each under its text, size, wrap width and alignment,
 * so a label shown frame after frame is rasterised once. Get finds or makes a texture and stamps
 * it with the current frame; EndFrame moves the frame on and destroys those with old stamps. A
 * pointer from Get is therefore good only until EndFrame drops its entry, and the renderer must
 * outlive this object, whose destructor still destroys textures.
 */
#include "platform/render/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.h"

namespace rf {
namespace {
constexpr long long kKeepFrames = 120;
}

SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("The text library cannot start: ") + TTF_GetError());
    return;
  }
  _ready = true;
}

SdlText::~SdlText() {
  for (auto& [key, t] : _cache) SDL_DestroyTexture(t.texture);
  for (auto& [size, font] : _fonts) {
    if (font) TTF_CloseFont(font);
  }
  // Fonts are closed before this, because TTF_CloseFont needs the library still running.
  if (_ready) TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize) {
  auto it = _fonts.find(pixelSize);
  if (it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(kFontPath, pixelSize);
  if (!font && !_reported) {
    _reported = true;
    Log::Error(std::string("The font ") + kFontPath + " cannot be opened (" + TTF_GetError() +
               "); labels are not drawn. Install fonts-dejavu-core.");
  }
  // A failed open is stored as null too, so later calls for that size do not go back to the disk.
  _fonts[pixelSize] = font;
  return font;
}

const SdlText::Texture* SdlText::Get(const std::string& text, int pixelSize, int wrapWidth, int align) {
  if (!_ready || text.empty() || pixelSize <= 0) return nullptr;
  auto key = std::make_tuple(text, pixelSize, wrapWidth, align);
  auto it = _cache.find(key);
  if (it != _cache.end()) {
    it->second.lastUsed = _frame;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  int oneLine = 0;
  TTF_SizeUTF8(font, text.c_str(), &oneLine, nullptr);
  SDL_Surface* surface = nullptr;
  // With a wrap width of 200, a line of 150 pixels takes this path and one of 250 is wrapped.
  // Alignment has no effect here, since the texture is only as wide as its one line.
  if (text.find('\n') == std::string::npos && (wrapWidth <= 0 || oneLine <= wrapWidth)) {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  } else {
    TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
  }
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
  return &_cache.emplace(key, t).first->second;
}

void SdlText::EndFrame() {
  ++_frame;
  for (auto it = _cache.begin(); it != _cache.end();) {
    // A texture last used in frame 10 is still kept at frame 130 and goes at 131.
    if (_frame - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = _cache.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rf
