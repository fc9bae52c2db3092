#include "device/share_sheet.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's own address, less any fragment, before the link's; the share sheet where the
// browser offers one (a phone's), else the clipboard. Both may be refused by the page's
// permissions; the promise's failure is then the page's to show.
EM_JS(int, share_link, (const char* fragment), {
  var page = location.href.split("#")[0];
  var link = page.substring(0, page.lastIndexOf("/") + 1) + UTF8ToString(fragment);
  if (navigator.share) {
    navigator.share({title: 'Ropefall level', url: link}).catch(function() {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(link).catch(function() {});
    return 1;
  }
  return 0;
});
EM_JS(int, has_share_sheet, (), { return navigator.share ? 1 : 0; });
#endif

namespace rf {

bool ShareSheet::HasShareSheet() {
#ifdef __EMSCRIPTEN__
  return has_share_sheet() != 0;
#else
  return false;
#endif
}

bool ShareSheet::Share(const std::string& address, std::string& why) {
#ifdef __EMSCRIPTEN__
  if (share_link(address.c_str())) return true;
  why = "this browser offers neither a share sheet nor a clipboard";
  return false;
#else
  // The clipboard belongs to the video subsystem: a run without a window has none.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    why = "there is no clipboard without a window";
    return false;
  }
  if (SDL_SetClipboardText(address.c_str()) != 0) {
    why = SDL_GetError();
    return false;
  }
  return true;
#endif
}

}  // namespace rf
