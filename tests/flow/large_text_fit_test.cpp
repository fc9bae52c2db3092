// Every interface text of a level's screens fits its box at the large text size: no word
// wider than its box, no wrapped text taller than it. Measured with the font the game
// draws with, at the size it would draw.
#include <sstream>

#include "flow/finish_view.h"
#include "flow/level_map.h"
#include "kernel/access_settings.h"
#include "kernel/text/language_list.h"
#include "kernel/text/texts.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"
#include "level_scene.h"
#include "render/font_set.h"

namespace rf::test {
namespace {

class LargeTextFitTest : public LevelSceneFixture {
 protected:
  static std::string Path(const SceneObject& object) {
    std::string path = object.Name();
    for (SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
  }
  // Every label under the scene's roots, shown or not, that does not fit; one line each.
  std::string Overflows() {
    std::string out;
    const std::string& language = engine->GetTexts().Language();
    for (SceneObject* root : engine->Roots()) {
      for (TextLabel* label : root->GetComponentsInChildren<TextLabel>(true)) {
        // A format not yet filled is never shown as it stands.
        if (label->Text().empty() || label->Text().find("{0}") != std::string::npos) continue;
        const UiBox box = label->GetComponent<UiRect>()->Rect();
        const int pixels = static_cast<int>(std::lround(label->DrawnFontSize()));
        std::istringstream words(label->Text());
        for (std::string word; words >> word;) {
          const int w = fonts.Measure(word, language, pixels, 0).first;
          if (w > box.Width() + 0.5f) {
            out += Path(label->GetObject()) + ": \"" + word + "\" is " + std::to_string(w) + " wide in " +
                   std::to_string(static_cast<int>(box.Width())) + "\n";
          }
        }
        // One line needs its letters' height; more lines their whole height (as the
        // every-language layout check measures).
        const int wide = fonts.Measure(label->Text(), language, pixels, 0).second;
        const int high =
            fonts.Measure(label->Text(), language, pixels, static_cast<int>(std::max(1.0f, box.Width()))).second;
        const int inked = high == wide ? static_cast<int>(label->DrawnFontSize()) : high;
        if (inked > box.Height() + 0.5f) {
          out += Path(label->GetObject()) + ": \"" + label->Text() + "\" is " + std::to_string(inked) + " high in " +
                 std::to_string(static_cast<int>(box.Height())) + "\n";
        }
      }
    }
    return out;
  }
  FontSet fonts;
};

// Every language, with the values the screens fill in at play (the level, the totals).
TEST_F(LargeTextFitTest, EveryScreenOfALevelFitsItsTextsAtBothSizes) {
  for (const LanguageInfo& language : LanguageList::kAll) {
    for (bool large : {false, true}) {
      SCOPED_TRACE(std::string(language.code) + (large ? ", large text" : ", normal text"));
      ASSERT_TRUE(engine->GetTexts().Use(language.code));
      engine->Access().SetLargeText(large);
      Open();
      EXPECT_EQ(Overflows(), "") << "the start screen";
      Play(Tap({270, 480}), 20);
      EXPECT_EQ(Overflows(), "") << "in play";
      Get<LevelMap>("Level map").Open();
      Step(2);
      EXPECT_EQ(Overflows(), "") << "the level map";
      Get<LevelMap>("Level map").Close();
      Finish(true);
      ASSERT_TRUE(StepUntil([&] { return Get<FinishView>("Win").IsShown(); }, 200));
      Step(120);  // the count-up has run
      EXPECT_EQ(Overflows(), "") << "the win view";
    }
  }
}

}  // namespace
}  // namespace rf::test
