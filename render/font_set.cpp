/*
 * Chooses a face for a text, opens it once per size and renders the text to a surface. Render asks
 * FaceFor for the face, then Open for the font, which comes from a cache that lives as long as the
 * object. Measure goes through Render too, so it costs a full rendering. When the text library did
 * not start, Render returns null before it touches a font.
 */
#include "render/font_set.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.h"

namespace rf {
namespace {

// The next code point of UTF-8 text; bad bytes read as U+FFFD one at a time.
Uint32 NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
  Uint32 cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace

FontSet::FontSet() {
  if (TTF_Init() != 0) {
    Log::Error(std::string("The text library cannot start: ") + TTF_GetError());
    return;
  }
  _ready = true;
}

FontSet::~FontSet() {
  // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
  for (auto& [key, font] : _fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (_ready) TTF_Quit();
}

TTF_Font* FontSet::Open(const FontFace& face, int pixelSize) {
  auto key = std::make_pair(face, pixelSize);
  auto it = _fonts.find(key);
  if (it != _fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font && !_reported[face.path]) {
    _reported[face.path] = true;
    Log::Error("The font " + face.path + " cannot be opened (" + TTF_GetError() +
               "); its labels are not drawn. scripts/setup.sh installs it.");
  }
  // A failed open is stored as null as well, so the file is not tried again at this size. Other
  // sizes do try it, but _reported keeps the log to one line per path.
  _fonts[key] = font;
  return font;
}

FontFace FontSet::FaceFor(const std::string& text, const std::string& language, int pixelSize) {
  const FontFace latin = FontFaces::Latin();
  TTF_Font* font = Open(latin, pixelSize);
  if (!font) return latin;
  for (size_t i = 0; i < text.size();) {
    const Uint32 cp = NextCodePoint(text, i);
    // A line break needs no glyph, so it must not push a text out of the Latin face.
    if (cp == '\n' || TTF_GlyphIsProvided32(font, cp)) continue;
    return FontFaces::Cjk(language);
  }
  return latin;
}

SDL_Surface* FontSet::Render(const std::string& text, const std::string& language, int pixelSize, int wrapWidth,
                             int align) {
  if (!_ready || text.empty() || pixelSize <= 0) return nullptr;
  TTF_Font* font = Open(FaceFor(text, language, pixelSize), pixelSize);
  if (!font) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  int oneLine = 0;
  TTF_SizeUTF8(font, text.c_str(), &oneLine, nullptr);
  if (text.find('\n') == std::string::npos && (wrapWidth <= 0 || oneLine <= wrapWidth))
    return TTF_RenderUTF8_Blended(font, text.c_str(), white);
  TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                             : TTF_WRAPPED_ALIGN_CENTER);
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
}

std::pair<int, int> FontSet::Measure(const std::string& text, const std::string& language, int pixelSize,
                                     int wrapWidth) {
  SDL_Surface* surface = Render(text, language, pixelSize, wrapWidth, 1);
  if (!surface) return {0, 0};
  std::pair<int, int> size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return size;
}

}  // namespace rf
