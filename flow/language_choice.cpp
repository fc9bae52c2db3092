/*
 * Settles the language by taking the first source that gives a code, and keeps the player's choice
 * as a number in the preferences. Apply only reads that preference; Choose writes it. Both leave
 * the actual switch to Texts.
 */
#include "flow/language_choice.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"
#include "kernel/text/language_list.h"
#include "kernel/text/texts.h"

namespace rf {

std::string LanguageChoice::Stored(const Preferences& prefs) {
  const std::string key(LanguageList::kPreferenceKey);
  const int32_t id = prefs.GetInt(key, 0);
  if (id == 0) return {};
  const LanguageInfo* info = LanguageList::FindStored(id);
  if (!info) {
    // A newer build's language, or a damaged value: the device decides, and the value
    // stays until the player chooses again.
    Log::Warning(fmt::format("The stored language {} is not one this build knows; the device's is used.", id));
    return {};
  }
  return std::string(info->code);
}

void LanguageChoice::Apply(Engine& engine, std::string_view forced, const std::vector<std::string>& deviceLocales) {
  Texts& texts = engine.GetTexts();
  const std::string_view device = LanguageList::Match(deviceLocales);
  // Without a match, Texts keeps the device language it already has, which the last fallback below
  // reads.
  if (!device.empty()) texts.SetDeviceLanguage(device);
  std::string code(forced);
  if (code.empty()) code = Stored(engine.Prefs());
  if (code.empty()) code = texts.DeviceLanguage();
  texts.Use(code);
}

void LanguageChoice::Choose(Engine& engine, std::string_view code) {
  Texts& texts = engine.GetTexts();
  const std::string key(LanguageList::kPreferenceKey);
  if (code.empty()) {
    // Stored reads 0 and a missing value alike, so the key need not be deleted.
    engine.Prefs().SetInt(key, 0);
    texts.Use(texts.DeviceLanguage());
    return;
  }
  const LanguageInfo* info = LanguageList::Find(code);
  if (!info) {
    Log::Error(fmt::format("There is no language \"{}\"; known: {}.", code, LanguageList::Codes()));
    return;
  }
  // Written only when Use reports success, so a failed switch leaves the earlier choice stored.
  if (texts.Use(info->code)) engine.Prefs().SetInt(key, info->storedId);
}

}  // namespace rf
