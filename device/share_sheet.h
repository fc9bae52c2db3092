#pragma once
// Hands a level's link to the player to send on: natively it goes to the system's
// clipboard; in a page, to the browser's share sheet where there is one, else to the
// page's clipboard. The link is an address relative to the game's page
// ("index.html#level=TEXT"); a page makes it whole with its own address.
#include <string>

namespace rf {

class ShareSheet {
 public:
  // The address that opens a link's text in the game's page.
  static std::string PageAddress(const std::string& linkText) { return "index.html#level=" + linkText; }

  // True when the link went where the player can paste or send it; else `why` says
  // what stopped it (no display, no clipboard).
  static bool Share(const std::string& address, std::string& why);
  // Whether Share opens a share sheet (a phone's browser) rather than copying.
  static bool HasShareSheet();
};

}  // namespace rf
