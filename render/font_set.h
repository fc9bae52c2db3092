#pragma once
// Opens the label fonts (FontFaces) at the sizes asked for and lays texts out in them:
// a text DejaVu covers whole is set in DejaVu, any other in the CJK cut of the player's
// language. Lines break at "\n" and at spaces past the wrap width, as SDL2_ttf does;
// the drawing and the layout checks share this so they agree to the pixel.
#include <map>
#include <string>
#include <utility>

#include "render/font_faces.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace rf {

class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool Ready() const { return _ready; }
  // White text of that pixel size, wrapped at wrapWidth pixels (0: only at "\n"), lines
  // aligned 0 left, 1 centre, 2 right. The caller frees it; none when no font opens.
  SDL_Surface* Render(const std::string& text, const std::string& language, int pixelSize, int wrapWidth, int align);
  // The laid-out size in pixels (0, 0 for an empty text or no font).
  std::pair<int, int> Measure(const std::string& text, const std::string& language, int pixelSize, int wrapWidth);
  // The face a text is set in.
  FontFace FaceFor(const std::string& text, const std::string& language, int pixelSize);

 private:
  TTF_Font* Open(const FontFace& face, int pixelSize);

  bool _ready = false;
  std::map<std::pair<FontFace, int>, TTF_Font*> _fonts;
  std::map<std::string, bool> _reported;  // font files already logged as missing
};

}  // namespace rf
