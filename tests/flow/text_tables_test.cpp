// The shipped text tables against what the game shows: every language has the keys of
// en.json with the same placeholders, every key the scenes and the code ask for exists,
// and every key of the tables is asked for somewhere.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kernel/text/language_list.h"
#include "kernel/text/text_table.h"

namespace rf {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ROPEFALL_SOURCE_DIR;

// Keys for the settings panel's next switches; they may stay unused until it shows them.
const std::set<std::string> kReserved = {"settings.reduced_motion", "settings.left_handed", "settings.large_text"};

// A file that can't be opened reads as an empty string, with no error here: a key scan then finds
// nothing in it, while the JSON parse in the scene test throws on it.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TextTable Table(std::string_view code) {
  const std::string name = std::string(code) + ".json";
  return TextTable::Load((kRoot / "assets/text" / name).string(), "assets/text/" + name);
}

// The result is a set, so order and repeats don't count: "{1} of {0}, {0}" gives {0} and {1}. A
// translation may therefore move or repeat a value, but not drop one or add a new number.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
  return found;
}

// Folders are relative to kRoot, and extensions carry their dot, as ".json".
std::vector<fs::path> Files(const std::vector<std::string>& folders, const std::set<std::string>& extensions) {
  std::vector<fs::path> files;
  for (const auto& folder : folders) {
    // recursive_directory_iterator throws on a folder that doesn't exist. Here such a folder just
    // adds no files, so a renamed source folder has to be renamed in the lists too or its keys go
    // unseen.
    if (!fs::exists(kRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      if (entry.is_regular_file() && extensions.count(entry.path().extension().string())) files.push_back(entry.path());
    }
  }
  return files;
}

// The tests' own folder is not listed, so a key that only a test mentions does not count as shown.
const std::vector<std::string> kCodeFolders = {"app",   "audio", "base",   "core",   "device",   "flow", "gameplay",
                                               "hosts", "input", "kernel", "render", "services", "util"};

// Keys that scenes and code ask for by name, with where.
std::map<std::string, std::string> AskedKeys() {
  // emplace keeps the first entry, so a key asked for in several files is reported with the first
  // one found.
  std::map<std::string, std::string> asked;
  static const std::regex inJson(R"re("_key"\s*:\s*"([^"]*)")re");
  for (const auto& file : Files({"assets"}, {".json"})) {
    const std::string text = Read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), inJson), end; it != end; ++it)
      asked.emplace((*it)[1], fs::relative(file, kRoot).string());
  }
  // The key must be a literal, either first in the call or after arguments free of quotes and
  // parentheses: GetIn(code, "settings.large_text") yields settings.large_text, while
  // Format(label.Key(), args) yields nothing.
  static const std::regex inCode(R"re((?:SetKey|Format|Get|GetIn|Say)\((?:[^()"]*,\s*)?"([a-z_]+\.[a-z0-9_.]+)")re");
  for (const auto& file : Files(kCodeFolders, {".cpp", ".h"})) {
    const std::string text = Read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), inCode), end; it != end; ++it)
      asked.emplace((*it)[1], fs::relative(file, kRoot).string());
  }
  return asked;
}

// Every quoted key-like word in the assets, the code and the page.
std::set<std::string> MentionedWords() {
  std::set<std::string> words;
  // Looser than the call pattern in AskedKeys: it also finds a key picked by a condition or held
  // in a table. File names such as "rope.json" match too, which does no harm because the set is
  // only searched for known keys.
  static const std::regex quoted(R"re(["']([a-z_]+\.[a-z0-9_.]+)["'])re");
  std::vector<std::string> folders = kCodeFolders;
  // Only these two asset folders are added. With assets/text among them, each table would mention
  // its own keys and no unused key could be found.
  folders.push_back("assets/templates");
  folders.push_back("assets/scenes");
  folders.push_back("web");
  for (const auto& file : Files(folders, {".json", ".cpp", ".h", ".js", ".html"})) {
    const std::string text = Read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) words.insert((*it)[1]);
  }
  return words;
}

TEST(TextTablesTest, EveryLanguageHasEnglishKeysWithTheSamePlaceholders) {
  const TextTable english = Table(LanguageList::kDefault);
  // With an empty English table the loop over its keys would check nothing.
  ASSERT_FALSE(english.Empty());
  for (const LanguageInfo& language : LanguageList::kAll) {
    SCOPED_TRACE(std::string(language.code));
    const TextTable table = Table(language.code);
    for (const std::string& key : english.Keys()) {
      const std::string* text = table.Find(key);
      if (!text) {
        ADD_FAILURE() << "assets/text/" << language.code << ".json lacks \"" << key << "\"";
        continue;
      }
      EXPECT_FALSE(text->empty()) << key;
      EXPECT_EQ(Placeholders(*text), Placeholders(*english.Find(key))) << key << ": " << *text;
    }
    // The loop above finds keys a language lacks; this one finds keys it has beyond the English
    // ones.
    for (const std::string& key : table.Keys())
      EXPECT_NE(english.Find(key), nullptr)
          << "assets/text/" << language.code << ".json has \"" << key << "\", which en.json lacks";
  }
}

TEST(TextTablesTest, EveryFileOfTheFolderIsAKnownLanguage) {
  for (const auto& entry : fs::directory_iterator(kRoot / "assets/text")) {
    // The name without its extension must be a language code, so any other file or subfolder put
    // here fails the test.
    EXPECT_NE(LanguageList::Find(entry.path().stem().string()), nullptr)
        << entry.path().filename() << " is not in LanguageList";
  }
}

TEST(TextTablesTest, EveryAskedKeyExistsAndEveryKeyIsAsked) {
  const TextTable english = Table(LanguageList::kDefault);
  // Existence is checked against the strict list, since the loose one also holds file names that
  // no table has.
  for (const auto& [key, where] : AskedKeys())
    EXPECT_NE(english.Find(key), nullptr) << where << " asks for \"" << key << "\"";
  const std::set<std::string> mentioned = MentionedWords();
  for (const std::string& key : english.Keys()) {
    // Reserved keys skip only this check; once in en.json, they are still needed in every
    // language.
    if (kReserved.count(key)) continue;
    EXPECT_TRUE(mentioned.count(key)) << "\"" << key << "\" of assets/text/en.json is shown nowhere";
  }
}

// Every "_text" field value in a scene or template file.
void CollectOwnTexts(const nlohmann::json& node, std::vector<std::string>& out) {
  // Walks the whole tree, so a text set deep inside a template's overrides is found as well.
  if (node.is_object()) {
    for (const auto& [name, value] : node.items()) {
      if (name == "_text" && value.is_string()) out.push_back(value.get<std::string>());
      CollectOwnTexts(value, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectOwnTexts(value, out);
  }
}

TEST(TextTablesTest, ScenesShowWordsOnlyThroughKeys) {
  // A label's own text may be a number or a symbol; words come from the tables.
  static const std::regex word("[A-Za-z]{2,}");
  // Two Latin letters in a row make a word: "LEVEL" fails, while "+20", "x2" and "{0}" pass.
  for (const auto& file : Files({"assets/templates", "assets/scenes"}, {".json"})) {
    std::vector<std::string> shown;
    CollectOwnTexts(nlohmann::json::parse(Read(file)), shown);
    for (const std::string& text : shown)
      EXPECT_FALSE(std::regex_search(text, word)) << fs::relative(file, kRoot) << " shows \"" << text << "\"";
  }
}

}  // namespace
}  // namespace rf
