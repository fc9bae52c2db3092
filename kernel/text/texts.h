#pragma once
// The texts the player sees, in the language in use: one table per language in a
// folder (LANG.json), English as the fallback for a key another table lacks, and the key
// itself where English lacks it too. Labels that show a key re-read it when
// Generation() moves, so a change of language shows at once.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/text/text_table.h"

namespace rf {

class Texts {
 public:
  // folder holds the tables; shownFolder is how messages name it.
  Texts(std::string folder, std::string shownFolder);

  // Switches to that language (a code of LanguageList). A code not in the list, or a
  // table that is missing or damaged, is logged and leaves the language as it was.
  bool Use(std::string_view code);
  const std::string& Language() const { return _language; }
  // The language the device asks for (a LanguageList code; English until a host says).
  const std::string& DeviceLanguage() const { return _device; }
  void SetDeviceLanguage(std::string_view code);
  uint64_t Generation() const { return _generation; }

  const std::string& Get(std::string_view key) const;
  std::string Format(std::string_view key, const std::vector<std::string>& args) const;
  // The text of that key in another language, for naming each language in its own words
  // (English, or the key, where that table cannot be read).
  std::string GetIn(std::string_view code, std::string_view key) const;

  // The table's file for a language code, and how messages name it.
  std::string TablePath(std::string_view code) const;
  std::string ShownPath(std::string_view code) const;

 private:
  const TextTable& English() const;
  bool Read(std::string_view code, TextTable& into) const;

  std::string _folder;
  std::string _shownFolder;
  std::string _language;
  std::string _device;
  TextTable _current;  // empty while the language is English
  uint64_t _generation = 1;
  mutable bool _englishRead = false;
  mutable TextTable _english;
  mutable std::set<std::string, std::less<>> _reported;  // keys already logged as missing
};

}  // namespace rf
