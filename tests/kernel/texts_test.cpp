/*
 * Checks how texts are read, filled in, chosen by language and shown. The table and language list
 * tests call static functions on literal input, while the Texts tests read small JSON files
 * written to a temporary data folder. There a key is looked up in the language in use, then in
 * English, and at last stands for itself. The label test goes through the engine's own tables and
 * needs a canvas.
 */
#include "kernel/text/texts.h"

#include <gtest/gtest.h>

#include "kernel/test_scene.h"
#include "kernel/text/language_list.h"
#include "kernel/text/text_table.h"
#include "kernel/ui/text_label.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

TEST(TextTableTest, FillsPlaceholdersInOrderAndKeepsTheOnesWithoutValues) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
  };
  // The number in the braces picks the value, not its place in the text: with 3 and 9, "{1} von
  // {0}" gives "9 von 3". A placeholder with no value, such as {1} when only "4" is given, stays
  // as written, and so do {x}, {} and a lone brace.
  const Case cases[] = {
      {"LEVEL {0}", {"7"}, "LEVEL 7"},
      {"{1} von {0}", {"3", "9"}, "9 von 3"},
      {"{0}/{1} levels", {"4"}, "4/{1} levels"},
      {"{x} and {}", {"a"}, "{x} and {}"},
      {"{0}{0}", {"ab"}, "abab"},
      {"no braces", {"z"}, "no braces"},
      {"{", {}, "{"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextTable::Fill(c.text, c.args), c.expected) << c.text;
}

TEST(TextTableTest, RefusesWhatIsNotAnObjectOfTexts) {
  // In turn: an array at the top, a number as a value, input that is cut off, and a nested object.
  const char* bad[] = {"[1, 2]", "{\"a\": 3}", "{\"a\": \"b\",", "{\"a\": {\"b\": \"c\"}}"};
  for (const char* json : bad) {
    try {
      TextTable::Parse(json, "assets/text/xx.json");
      // Reached only if Parse did not throw. Without it, a table wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << json << " was read";
    } catch (const TextTableError& e) {
      EXPECT_NE(std::string(e.what()).find("assets/text/xx.json"), std::string::npos) << e.what();
    }
  }
}

TEST(LanguageListTest, MatchesTheFirstDeviceLocaleItHasTextsFor) {
  struct Case {
    std::vector<std::string> locales;
    std::string_view expected;
  };
  // The device's order decides: with nl-NL, fr-CA and en, Dutch has no texts, so fr wins although
  // en would match exactly. A region without its own texts falls to the same language, as pt-PT
  // does to pt-BR. Case, underscores and endings such as .UTF-8 or @euro do not matter, and no
  // match gives an empty code.
  const Case cases[] = {
      {{"de-AT", "en-US"}, "de"},
      {{"pt-BR"}, "pt-BR"},
      {{"pt-PT"}, "pt-BR"},
      {{"pt_BR.UTF-8"}, "pt-BR"},
      {{"zh-Hans-CN"}, "zh-Hans"},
      {{"zh-TW"}, "zh-Hans"},
      {{"ja-JP"}, "ja"},
      {{"KO"}, "ko"},
      {{"nl-NL", "fr-CA", "en"}, "fr"},
      {{"C", "POSIX", "it_IT@euro"}, "it"},
      {{"nl", "sv"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& l : c.locales) shown += l + " ";
    EXPECT_EQ(LanguageList::Match(c.locales), c.expected) << shown;
  }
}

TEST(LanguageListTest, StoredNumbersAreUniqueAndNeverZero) {
  for (size_t i = 0; i < LanguageList::kAll.size(); ++i) {
    EXPECT_NE(LanguageList::kAll[i].storedId, 0);
    for (size_t j = i + 1; j < LanguageList::kAll.size(); ++j)
      EXPECT_NE(LanguageList::kAll[i].storedId, LanguageList::kAll[j].storedId);
    // The pointers are compared, so FindStored must return the entry inside kAll and not a copy.
    EXPECT_EQ(LanguageList::FindStored(LanguageList::kAll[i].storedId), &LanguageList::kAll[i]);
  }
  EXPECT_EQ(LanguageList::Find("PT-br")->code, "pt-BR");
  // Find ignores case but wants the whole code. Only Match goes from a language to one of its
  // regions.
  EXPECT_EQ(LanguageList::Find("pt"), nullptr);
}

class TextsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // English alone has a.only_en, which makes the fallback visible. The French file breaks off
    // after a comma, so it cannot be parsed.
    WriteFile("text/en.json", R"({"a.title": "HELLO", "a.level": "LEVEL {0}", "a.only_en": "ONLY"})");
    WriteFile("text/de.json", R"({"a.title": "HALLO", "a.level": "LEVEL {0}"})");
    WriteFile("text/fr.json", R"({"a.title": "BONJOUR",)");
  }
  // The files lie in the temporary folder, but messages name them by the second argument, which is
  // why the log checks look for assets/text.
  Texts MakeTexts() { return Texts((dataDir / "text").string(), "assets/text"); }
};

TEST_F(TextsTest, FallsBackToEnglishThenToTheKey) {
  Texts texts = MakeTexts();
  ASSERT_TRUE(texts.Use("de"));
  EXPECT_EQ(texts.Get("a.title"), "HALLO");
  EXPECT_EQ(texts.Get("a.only_en"), "ONLY");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "assets/text/de.json has no text \"a.only_en\""));
  EXPECT_EQ(texts.Get("a.nowhere"), "a.nowhere");
  EXPECT_EQ(texts.Format("a.level", {"12"}), "LEVEL 12");
}

TEST_F(TextsTest, AnUnknownOrDamagedLanguageLeavesTheOneInUse) {
  Texts texts = MakeTexts();
  ASSERT_TRUE(texts.Use("de"));
  // A refused language must leave this number as it was, so that nothing takes the failed Use for
  // a change of texts.
  const uint64_t generation = texts.Generation();
  EXPECT_FALSE(texts.Use("fr"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/text/fr.json: not valid JSON"));
  EXPECT_FALSE(texts.Use("ja"));  // known, but no file in this folder
  EXPECT_TRUE(log.Contains(LogLevel::Error, "assets/text/ja.json: no such file"));
  EXPECT_FALSE(texts.Use("xx"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no language \"xx\"; known: en, de"));
  EXPECT_EQ(texts.Language(), "de");
  EXPECT_EQ(texts.Generation(), generation);
  EXPECT_EQ(texts.Get("a.title"), "HALLO");
}

TEST_F(TextsTest, NamesEachLanguageInItsOwnTable) {
  Texts texts = MakeTexts();
  EXPECT_EQ(texts.GetIn("de", "a.title"), "HALLO");
  EXPECT_EQ(texts.GetIn("fr", "a.title"), "HELLO");  // damaged: English
  // No language was chosen, so English is in use, and GetIn must not switch to the language it
  // looks into.
  EXPECT_EQ(texts.Language(), "en");
}

TEST_F(TextsTest, AKeyedLabelFollowsAChangeOfLanguage) {
  SceneObject* canvas = test::MakeCanvas(*engine);
  SceneObject* object = engine->CreateObject("Label", canvas);
  auto* label = object->AddComponent<TextLabel>();
  label->SetKey("game.title");
  EXPECT_EQ(label->Text(), "ROPEFALL");  // the shipped tables, through the engine
  label->SetKey("hud.level", {"7"});
  EXPECT_EQ(label->Text(), "LEVEL 7");
  ASSERT_TRUE(engine->GetTexts().Use("fr"));
  // The label follows without a frame being stepped or the key being set again, and it keeps the
  // value 7 it was given.
  EXPECT_EQ(label->Text(), "NIVEAU 7");
  label->SetText("42");
  EXPECT_EQ(label->Text(), "42");
  EXPECT_TRUE(label->Key().empty());
}

}  // namespace
}  // namespace rf
