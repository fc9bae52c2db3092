/*
 * Looks up the shipped languages in the fixed kAll table by code, by stored number or by a
 * device's locale list. Every lookup walks the table in order, so the earliest fitting entry wins.
 * Results refer to static storage and stay valid for the whole run.
 */
#include "kernel/text/language_list.h"

#include <cctype>

namespace rf {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// "pt_BR.UTF-8" -> "pt-BR": POSIX locale names use "_" and may carry an encoding.
std::string Normalised(std::string_view tag) {
  std::string out(tag.substr(0, tag.find_first_of(".@")));
  for (char& c : out) {
    if (c == '_') c = '-';
  }
  return out;
}

std::string_view LanguagePart(std::string_view tag) { return tag.substr(0, tag.find('-')); }

}  // namespace

const LanguageInfo* LanguageList::Find(std::string_view code) {
  for (const LanguageInfo& info : kAll) {
    if (SameIgnoringCase(info.code, code)) return &info;
  }
  return nullptr;
}

const LanguageInfo* LanguageList::FindStored(int32_t storedId) {
  for (const LanguageInfo& info : kAll) {
    if (info.storedId == storedId) return &info;
  }
  return nullptr;
}

std::string LanguageList::Codes() {
  std::string out;
  for (const LanguageInfo& info : kAll) {
    if (!out.empty()) out += ", ";
    out += info.code;
  }
  return out;
}

std::string_view LanguageList::Match(const std::vector<std::string>& locales) {
  for (const std::string& raw : locales) {
    const std::string tag = Normalised(raw);
    // These name no language; "C.UTF-8" has already been cut to "C".
    if (tag.empty() || tag == "C" || tag == "POSIX") continue;
    if (const LanguageInfo* exact = Find(tag)) return exact->code;
    // Runs before the next locale is looked at: {"pt-PT", "en"} gives pt-BR, not en.
    for (const LanguageInfo& info : kAll) {
      if (SameIgnoringCase(LanguagePart(info.code), LanguagePart(tag))) return info.code;
    }
  }
  return {};
}

}  // namespace rf
