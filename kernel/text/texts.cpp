/*
 * Serves texts by key from the current table, then from English, then as the key itself. English
 * is never held in _current: it is read into _english on first need, and _current stays empty
 * while English is in use. A successful switch replaces the table, forgets which keys were
 * reported and raises the generation, while a failed one changes nothing.
 */
#include "kernel/text/texts.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/text/language_list.h"

namespace rf {

Texts::Texts(std::string folder, std::string shownFolder)
    : _folder(std::move(folder)),
      _shownFolder(std::move(shownFolder)),
      _language(LanguageList::kDefault),
      _device(LanguageList::kDefault) {}

void Texts::SetDeviceLanguage(std::string_view code) {
  if (const LanguageInfo* info = LanguageList::Find(code)) _device = std::string(info->code);
}

std::string Texts::TablePath(std::string_view code) const { return fmt::format("{}/{}.json", _folder, code); }
std::string Texts::ShownPath(std::string_view code) const { return fmt::format("{}/{}.json", _shownFolder, code); }

bool Texts::Read(std::string_view code, TextTable& into) const {
  try {
    into = TextTable::Load(TablePath(code), ShownPath(code));
    return true;
  } catch (const TextTableError& e) {
    Log::Error(e.what());
    return false;
  }
}

const TextTable& Texts::English() const {
  if (!_englishRead) {
    // Set before reading, so a file that fails is tried and logged once and the table then stays
    // empty.
    _englishRead = true;
    Read(LanguageList::kDefault, _english);
  }
  return _english;
}

bool Texts::Use(std::string_view code) {
  const LanguageInfo* info = LanguageList::Find(code);
  if (!info) {
    Log::Error(fmt::format("There is no language \"{}\"; known: {}.", code, LanguageList::Codes()));
    return false;
  }
  if (info->code == _language) return true;
  TextTable table;
  // Reads into a local table, so a failure leaves the current one untouched.
  if (info->code != LanguageList::kDefault && !Read(info->code, table)) {
    Log::Error(fmt::format("The texts stay in {}.", _language));
    return false;
  }
  _current = std::move(table);
  _language = std::string(info->code);
  _reported.clear();
  ++_generation;
  return true;
}

// The reference may point into _current or _reported, both of which Use replaces; copy the text if
// it must outlast a language change.
const std::string& Texts::Get(std::string_view key) const {
  if (const std::string* text = _current.Find(key)) return *text;
  if (const std::string* text = English().Find(key)) {
    if (_language != LanguageList::kDefault && _reported.emplace(key).second)
      Log::Warning(fmt::format("{} has no text \"{}\"; it is shown in English.", ShownPath(_language), key));
    return *text;
  }
  // The set's own copy of the key is returned, because the caller's view may not live as long as
  // the reference.
  auto [it, added] = _reported.emplace(key);
  if (added)
    Log::Warning(fmt::format("{} has no text \"{}\"; the key is shown.", ShownPath(LanguageList::kDefault), key));
  return *it;
}

std::string Texts::Format(std::string_view key, const std::vector<std::string>& args) const {
  return TextTable::Fill(Get(key), args);
}

// For a listed language that is neither current nor English, the file is read again on each call.
std::string Texts::GetIn(std::string_view code, std::string_view key) const {
  if (code == _language) return Get(key);
  TextTable table;
  if (code != LanguageList::kDefault && LanguageList::Find(code) && Read(code, table)) {
    if (const std::string* text = table.Find(key)) return *text;
  }
  const std::string* english = English().Find(key);
  return english ? *english : std::string(key);
}

}  // namespace rf
