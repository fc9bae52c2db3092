#pragma once
// The fonts labels are drawn in: DejaVu Sans Bold for every text it covers (Latin,
// Greek, Cyrillic and the game's symbols), and Noto Sans CJK Bold, in the regional cut
// of the player's language, for Japanese, Chinese and Korean. The browser build packs
// each cut alone, cut down to the letters the text tables use.
#include <string>
#include <string_view>

namespace rf {

struct FontFace {
  std::string path;
  int index = 0;  // the face within a collection file
  bool operator<(const FontFace& o) const { return path < o.path || (path == o.path && index < o.index); }
};

class FontFaces {
 public:
  static FontFace Latin();
  // The CJK cut for a language code: Korean for ko, Simplified Chinese for zh-Hans, and
  // Japanese for ja and every other language (whose tables hold CJK only in the names
  // of those languages).
  static FontFace Cjk(std::string_view language);
};

}  // namespace rf
