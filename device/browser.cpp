/*
 * Checks an address and passes it to one program-wide opener. Open tests IsAllowed before it looks
 * for an opener, so a refused address never reaches one, and the opener's own result becomes
 * Open's.
 */
#include "device/browser.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "base/log.h"

namespace rf {

Browser::Opener& Browser::Installed() {
  static Opener opener;
  return opener;
}

void Browser::SetOpener(Opener opener) { Installed() = std::move(opener); }

bool Browser::IsAllowed(const std::string& url) {
  std::string lower(url.size(), ' ');
  std::transform(url.begin(), url.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t hostStart;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  // For https the host starts at index 8; an address that ends there, or has a slash, question
  // mark or hash there, names no host.
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
  // Taken as signed char, UTF-8 bytes above 0x7f could be negative and would count as control
  // characters.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Browser::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open \"" + url + "\": only http and https addresses are opened.");
    return false;
  }
  Opener& opener = Installed();
  if (!opener) {
    Log::Info("No browser in this run; not opening " + url);
    return false;
  }
  Log::Info("Opening " + url);
  return opener(url);
}

bool Browser::OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("The browser cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace rf
