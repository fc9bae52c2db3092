#pragma once
// Text for the SDL backend: DejaVu Sans Bold through SDL2_ttf, rendered once per text
// and pixel size into a texture that is kept while it is in use.
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rf {

class SdlText {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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
  const Texture* Get(const std::string& text, int pixelSize, int wrapWidth, int align);
  // Drops textures unused for a while; called once a frame.
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize);

  SDL_Renderer* _renderer;
  bool _ready = false;
  bool _reported = false;
  long long _frame = 0;
  std::map<int, TTF_Font*> _fonts;
  std::map<std::tuple<std::string, int, int, int>, Texture> _cache;
};

}  // namespace rf
