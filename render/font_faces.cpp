/*
 * Maps a language code to a font file and face index. With ROPEFALL_CJK_FONT_FOLDER defined each
 * region has its own file, so the index is 0; otherwise one collection holds the regions and the
 * index picks among them.
 */
#include "render/font_faces.h"

namespace rf {
namespace {

struct Cut {
  const char* region;  // in the browser's file names
  int index;           // in Debian's collection
};

Cut CutFor(std::string_view language) {
  if (language == "ko") return {"KR", 1};
  if (language == "zh-Hans") return {"SC", 2};
  return {"JP", 0};
}

}  // namespace

FontFace FontFaces::Latin() { return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0}; }

FontFace FontFaces::Cjk(std::string_view language) {
  const Cut cut = CutFor(language);
#ifdef ROPEFALL_CJK_FONT_FOLDER
  return {std::string(ROPEFALL_CJK_FONT_FOLDER) + "/NotoSansCJK" + cut.region + "-Bold.otf", 0};
#else
  return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", cut.index};
#endif
}

}  // namespace rf
