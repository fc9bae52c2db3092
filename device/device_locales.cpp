/*
 * Turns SDL's locale array, which ends at a null language, into tags and frees it; a locale
 * without a country gives its language alone.
 */
#include "device/device_locales.h"

#include <SDL.h>

namespace rf {

std::vector<std::string> DeviceLocales::Preferred() {
  std::vector<std::string> tags;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return tags;
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("-") + l->country;
    tags.push_back(std::move(tag));
  }
  SDL_free(locales);
  return tags;
}

}  // namespace rf
