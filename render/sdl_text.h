#pragma once
// Text for the SDL backend: labels laid out by FontSet, rendered once per text, language
// and pixel size into a texture that is kept while it is in use.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "render/font_set.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rf {

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    long long lastUsed = 0;
  };
  // White text of that pixel size, wrapped at wrapWidth pixels (0: only at "\n"), lines
  // aligned 0 left, 1 centre, 2 right. None when the font is missing or the text empty.
  const Texture* Get(const std::string& text, const std::string& language, int pixelSize, int wrapWidth, int align);
  // Drops textures unused for a while; called once a frame.
  void EndFrame();

 private:
  SDL_Renderer* _renderer;
  FontSet _fonts;
  long long _frame = 0;
  std::map<std::tuple<std::string, std::string, int, int, int>, Texture> _cache;
};

}  // namespace rf
