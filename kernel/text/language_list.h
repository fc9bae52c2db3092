#pragma once
// The languages the game ships, each with the number the preferences store keeps for
// it (those numbers are stored on players' devices: never reuse or renumber one), and
// the matching of a device's preferred locales to one of them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

struct LanguageInfo {
  std::string_view code;  // the file name under assets/text/ and the --language value
  int32_t storedId;       // the "Language" preference; 0 means "follow the device"
};

class LanguageList {
 public:
  static constexpr std::string_view kDefault = "en";
  static constexpr std::string_view kPreferenceKey = "Language";

  static constexpr std::array<LanguageInfo, 9> kAll = {
      {{"en", 1}, {"de", 2}, {"fr", 3}, {"es", 4}, {"it", 5}, {"pt-BR", 6}, {"ja", 7}, {"zh-Hans", 8}, {"ko", 9}}};

  // The known language of that code (exact, ASCII case ignored); none otherwise.
  static const LanguageInfo* Find(std::string_view code);
  static const LanguageInfo* FindStored(int32_t storedId);
  // "en, de, fr, ...", for messages.
  static std::string Codes();

  // The first of the device's locales (BCP 47 tags such as "pt-BR", "zh-Hans-CN" or
  // "de_AT", most preferred first) that names a known language: an exact match, else
  // the same language in another region or script ("pt-PT" reads pt-BR, "zh-TW"
  // reads zh-Hans). Empty when none does.
  static std::string_view Match(const std::vector<std::string>& locales);
};

}  // namespace rf
