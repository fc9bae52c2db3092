// Every label of the game's screens, in every language and at both text sizes, fits the
// box it is drawn in, laid out with the renderer's own fonts and line breaking. Values that code fills in
// (level numbers, counts) are tried at their widest.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/editor/editor_launcher.h"
#include "flow/flow_fixture.h"
#include "kernel/access_settings.h"
#include "kernel/scene_object.h"
#include "kernel/text/language_list.h"
#include "kernel/text/texts.h"
#include "kernel/ui/button.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"
#include "render/font_set.h"

namespace rf {
namespace {

// A caption keeps this much room from its button's edges, so it never touches the round ends.
constexpr float kButtonPadding = 4;
// Filled-in numbers are tried with at least this many digits.
constexpr size_t kWidestDigits = 3;
// Values a label's text may hold before its code fills them in.
constexpr size_t kMostValues = 4;

class TextLayoutTest : public test::FlowFixture {
 protected:
  struct Overflow {
    std::string what;
  };

  static std::string Path(const SceneObject& object) {
    std::string path = object.Name();
    for (Transform* p = object.GetTransform().Parent(); p; p = p->Parent()) path = p->GetObject().Name() + "/" + path;
    return path;
  }

  // The label's text with every numeric value at its widest.
  std::string Widest(const TextLabel& label) const {
    if (label.Key().empty()) return label.Text();
    std::vector<std::string> args = label.KeyArgs();
    if (args.size() < kMostValues) args.resize(kMostValues, "1");
    for (std::string& arg : args) {
      const bool numeric = !arg.empty() && std::all_of(arg.begin(), arg.end(), ::isdigit);
      if (numeric) arg = std::string(std::max(arg.size(), kWidestDigits), '8');
    }
    return engine->GetTexts().Format(label.Key(), args);
  }

  void Check(SceneObject& object, std::vector<std::string>& overflows) {
    if (auto* label = object.GetComponent<TextLabel>()) {
      const std::string text = Widest(*label);
      UiRect* rect = label->Rect();
      if (!text.empty() && rect) {
        const UiBox box = rect->Rect();
        Transform* parent = object.GetTransform().Parent();
        const bool onButton = parent && parent->GetObject().GetComponent<Button>();
        const float room = box.Width() - (onButton ? 2 * kButtonPadding : 0);
        const int size = static_cast<int>(std::lround(label->DrawnFontSize()));
        const std::string& language = engine->GetTexts().Language();
        auto [w, h] = fonts.Measure(text, language, size, std::max(1, static_cast<int>(std::floor(box.Width()))));
        // One line needs its letters' height; more lines their whole height.
        const bool oneLine = text.find('\n') == std::string::npos && h == fonts.Measure(text, language, size, 0).second;
        const float tall = oneLine ? label->DrawnFontSize() : static_cast<float>(h);
        if (w > room + 0.5f || tall > box.Height() + 0.5f) {
          overflows.push_back(fmt::format("{} [{}] \"{}\": {}x{} in {}x{}", Path(object), label->Key(), text, w, h,
                                          room, box.Height()));
        }
      }
    }
    for (Transform* child : object.GetTransform().Children()) Check(child->GetObject(), overflows);
  }

  void CheckEveryLanguage(const std::string& screen, std::initializer_list<bool> sizes = {false, true}) {
    for (bool large : sizes) {
      engine->Access().SetLargeText(large);
      for (const LanguageInfo& language : LanguageList::kAll) {
        ASSERT_TRUE(engine->GetTexts().Use(language.code));
        std::vector<std::string> overflows;
        for (SceneObject* root : engine->Roots()) Check(*root, overflows);
        for (const std::string& overflow : overflows)
          ADD_FAILURE() << screen << ", " << language.code << (large ? " large" : "") << ": " << overflow;
      }
    }
    engine->Access().SetLargeText(false);
  }

  void LoadBuildScene(int index, int frames) {
    engine->LoadBuildList();
    engine->LoadSceneNow(index);
    Step(frames);
  }

  FontSet fonts;
};

TEST_F(TextLayoutTest, FontsOpen) {
  ASSERT_TRUE(fonts.Ready());
  EXPECT_GT(fonts.Measure("LEVEL", "en", 30, 0).first, 0);
  EXPECT_GT(fonts.Measure("設定", "ja", 30, 0).first, 0);
  EXPECT_EQ(fonts.FaceFor("SETTINGS", "ja", 30).path, FontFaces::Latin().path);
  EXPECT_EQ(fonts.FaceFor("설정", "ko", 30).index, FontFaces::Cjk("ko").index);
}

TEST_F(TextLayoutTest, LevelScreensFit) {
  LoadBuildScene(1, 3);  // the HUD, start menu, settings and language list, win, loss, map, end screen, hint
  CheckEveryLanguage("level");
}

TEST_F(TextLayoutTest, BootScreenFits) {
  LoadBuildScene(0, 0);  // it moves on to the player's level within two frames
  CheckEveryLanguage("boot");
}

// The editor lays itself out for the text size it opens with.
class EditorLayoutTest : public TextLayoutTest, public testing::WithParamInterface<bool> {};

TEST_P(EditorLayoutTest, EditorFits) {
  engine->Access().SetLargeText(GetParam());
  engine->LoadBuildList();
  EditorLauncher::Open(*engine, "");
  Step(3);
  CheckEveryLanguage("editor", {GetParam()});
}

INSTANTIATE_TEST_SUITE_P(TextSizes, EditorLayoutTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Large" : "Normal"; });

}  // namespace
}  // namespace rf
