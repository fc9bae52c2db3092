#pragma once
// Hands a level's link to the player to send on: natively it goes to the system's
// clipboard; in a page, to the browser's share sheet where there is one, else to the
// page's clipboard. The link is an address relative to the game's page
// ("index.html#level=TEXT"); a page makes it whole with its own address.
//
//   ShareSheet handoff(ShareSheet::PageAddress(text));
//   ...each frame while handoff.Poll().state == ShareSheet::State::Pending...
//
// A page's share sheet and clipboard answer later (the player picks where to send it, or
// closes the sheet; the page may be refused the clipboard), so the outcome is polled:
// natively it is known at once. A share sheet that fails other than by being closed
// falls back to the clipboard.
#include <string>

namespace rf {

class ShareSheet {
 public:
  // Closed: the player closed the share sheet without sending it.
  enum class State { Pending, Shared, Copied, Closed, Refused };
  struct Outcome {
    State state = State::Pending;
    std::string why;  // what stopped it, when Closed or Refused
  };

  // The address that opens a link's text in the game's page.
  static std::string PageAddress(const std::string& linkText) { return "index.html#level=" + linkText; }
  // Whether a share opens a share sheet (a phone's browser) rather than copying.
  static bool HasShareSheet();

  // Starts handing the address on.
  explicit ShareSheet(const std::string& address);
  // What has become of it so far.
  Outcome Poll();

 private:
  int _ticket = -1;  // the page's handoff, while pending
  Outcome _outcome;
};

}  // namespace rf
