#include "device/share_sheet.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <array>

#include <emscripten.h>

// The page's own address, less any fragment, before the link's; the share sheet where the
// browser offers one (a phone's), else the clipboard. Each handoff is kept on the page
// under its ticket until it is answered: 0 pending, 1 shared, 2 copied, 3 closed, 4 refused.
// clang-format off
EM_JS(int, share_link, (const char* fragment), {
  var page = location.href.split("#")[0];
  var link = page.substring(0, page.lastIndexOf("/") + 1) + UTF8ToString(fragment);
  var handoffs = Module.ropefallShares || (Module.ropefallShares = []);
  var ticket = handoffs.length;
  handoffs.push({state: 0});
  function answer(state, why) { handoffs[ticket] = {state: state, why: why || ""}; }
  function copy() {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      answer(4, "this browser offers neither a share sheet nor a clipboard");
      return;
    }
    navigator.clipboard.writeText(link).then(function() { answer(2); }, function(e) {
      answer(4, "the clipboard refused it: " + (e && e.message ? e.message : String(e)));
    });
  }
  if (!navigator.share) {
    copy();
  } else {
    navigator.share({title: "Ropefall level", url: link}).then(function() { answer(1); }, function(e) {
      if (e && e.name === "AbortError") answer(3, "the share sheet was closed");
      else copy();
    });
  }
  return ticket;
});
EM_JS(int, share_state, (int ticket), {
  var handoff = (Module.ropefallShares || [])[ticket];
  return handoff ? handoff.state : 4;
});
EM_JS(void, share_why, (int ticket, char* out, int size), {
  var handoff = (Module.ropefallShares || [])[ticket];
  stringToUTF8(handoff ? handoff.why : "the page lost the link", out, size);
});
EM_JS(int, has_share_sheet, (), { return navigator.share ? 1 : 0; });
// clang-format on
#endif

namespace rf {

#ifdef __EMSCRIPTEN__
constexpr int kWhyBytes = 256;  // the page's reason, cut there
#endif

bool ShareSheet::HasShareSheet() {
#ifdef __EMSCRIPTEN__
  return has_share_sheet() != 0;
#else
  return false;
#endif
}

ShareSheet::ShareSheet(const std::string& address) {
#ifdef __EMSCRIPTEN__
  _ticket = share_link(address.c_str());
#else
  // The clipboard belongs to the video subsystem: a run without a window has none.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    _outcome = {State::Refused, "there is no clipboard without a window"};
  } else if (SDL_SetClipboardText(address.c_str()) != 0) {
    _outcome = {State::Refused, SDL_GetError()};
  } else {
    _outcome = {State::Copied, ""};
  }
#endif
}

ShareSheet::Outcome ShareSheet::Poll() {
#ifdef __EMSCRIPTEN__
  if (_outcome.state != State::Pending) return _outcome;
  switch (share_state(_ticket)) {
    case 0: return _outcome;
    case 1: _outcome = {State::Shared, ""}; break;
    case 2: _outcome = {State::Copied, ""}; break;
    default: {
      std::array<char, kWhyBytes> why{};
      share_why(_ticket, why.data(), kWhyBytes);
      _outcome = {share_state(_ticket) == 3 ? State::Closed : State::Refused, why.data()};
    }
  }
#endif
  return _outcome;
}

}  // namespace rf
