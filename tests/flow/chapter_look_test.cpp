// Each chapter a place of its own: its levels play the chapter's music and tint the
// background with the chapter's colours; a scene outside the build keeps its own.
#include <fmt/format.h>

#include "kernel/audio/audio.h"
#include "kernel/camera.h"
#include "kernel/render/sprite_renderer.h"
#include "level_scene.h"

namespace rf::test {
namespace {

class ChapterLookTest : public LevelSceneFixture {
 protected:
  // A build of 41 levels, each the same scene with a background and the level's interface.
  void UseBuildOf41() {
    const std::string scene = WriteFile("level.json", R"({"objects": [
      {"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Background", "components": [{"type": "SpriteRenderer", "fields": {"_color": "#FFFFFF"}}]},
      {"template": "assets/templates/system.json"},
      {"template": "assets/templates/level_ui.json"}]})");
    std::string list = R"({"scenes": ["assets/scenes/boot.json")";
    for (int i = 1; i <= 41; ++i) list += ", \"" + scene + "\"";
    engine->LoadBuildList(WriteFile("build.json", list + "]}"));
  }
  std::string LastMusic() const {
    for (auto it = engine->GetAudio().History().rbegin(); it != engine->GetAudio().History().rend(); ++it) {
      if (it->name.rfind("music", 0) == 0) return it->name;
    }
    return "";
  }
};

TEST_F(ChapterLookTest, EveryChapterHasItsOwnMusicAndBackground) {
  UseBuildOf41();
  const struct {
    int level;
    const char* music;
    Color top;
  } cases[] = {{1, "music", Color::FromHex("#1E2235")},
               {20, "music", Color::FromHex("#1E2235")},
               {21, "music_2", Color::FromHex("#172733")},
               {41, "music_3", Color::FromHex("#241E38")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("level {}", c.level));
    Open(c.level);
    EXPECT_EQ(LastMusic(), c.music);
    const SpriteRenderer& background = *FindNamed("Background")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(background.GetColor(), c.top);
    EXPECT_EQ(engine->MainCamera()->Background(), c.top);
  }
}

}  // namespace
}  // namespace rf::test
