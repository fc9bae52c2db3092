// Every interface text of a level's screens fits its box at the large text size: no word
// wider than its box, no wrapped text taller than it. Measured with the font the game
// draws with, at the size it would draw.
#include <SDL_ttf.h>

#include <sstream>

#include "flow/finish_view.h"
#include "flow/level_map.h"
#include "level_scene.h"
#include "platform/access_settings.h"
#include "platform/render/sdl_text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace rf::test {
namespace {

class LargeTextFitTest : public LevelSceneFixture {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  }
  void TearDown() override {
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    TTF_Quit();
    LevelSceneFixture::TearDown();
  }
  TTF_Font* Font(int pixels) {
    auto it = fonts.find(pixels);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(SdlText::kFontPath, pixels);
    if (!font) throw std::runtime_error(std::string("no font: ") + TTF_GetError());
    return fonts[pixels] = font;
  }
  static std::string Path(const SceneObject& object) {
    std::string path = object.Name();
    for (SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
  }
  // Every label under the scene's roots, shown or not, that does not fit; one line each.
  std::string Overflows() {
    std::string out;
    for (SceneObject* root : engine->Roots()) {
      for (TextLabel* label : root->GetComponentsInChildren<TextLabel>(true)) {
        if (label->Text().empty()) continue;
        const UiBox box = label->GetComponent<UiRect>()->Rect();
        const int pixels = static_cast<int>(std::lround(label->DrawnFontSize()));
        TTF_Font* font = Font(pixels);
        std::istringstream words(label->Text());
        for (std::string word; words >> word;) {
          int w = 0;
          TTF_SizeUTF8(font, word.c_str(), &w, nullptr);
          if (w > box.Width() + 0.5f) {
            out += Path(label->GetObject()) + ": \"" + word + "\" is " + std::to_string(w) + " wide in " +
                   std::to_string(static_cast<int>(box.Width())) + "\n";
          }
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, label->Text().c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(1.0f, box.Width())));
        // One line may hang its descent below the box, as icons do at the normal size;
        // lines wrapped in a box need their whole height.
        const bool oneLine = s && s->h <= TTF_FontLineSkip(font) + 1;
        const int inked = !s ? 0 : oneLine ? TTF_FontAscent(font) : s->h;
        if (s && inked > box.Height() + 0.5f) {
          out += Path(label->GetObject()) + ": \"" + label->Text() + "\" is " + std::to_string(inked) + " high in " +
                 std::to_string(static_cast<int>(box.Height())) + "\n";
        }
        if (s) SDL_FreeSurface(s);
      }
    }
    return out;
  }
  std::map<int, TTF_Font*> fonts;
};

TEST_F(LargeTextFitTest, EveryScreenOfALevelFitsItsTextsAtBothSizes) {
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large text" : "normal text");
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

}  // namespace
}  // namespace rf::test
