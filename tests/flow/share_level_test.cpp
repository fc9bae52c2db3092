// The win view's SHARE button makes the won level's link, the same for a level played
// from its file and from that link; without a clipboard it says so and the log has it.
#include "flow/share_level.h"

#include <fstream>
#include <sstream>

#include "kernel/level_compactor.h"
#include "kernel/level_link.h"
#include "kernel/level_loader.h"
#include "play_fixture.h"

namespace rf::test {
namespace {

class ShareLevelTest : public PlayFixture {
 protected:
  static constexpr const char* kLevel = "tests/flow/levels/two_cups.json";

  void PressShare() {
    ASSERT_TRUE(Shown("Share button"));
    Play(Tap(ScreenCentre("Share button")));
    Step();
  }
  std::string Note() const { return Get<TextLabel>("Share note").Text(); }
  const std::string& Link() const { return Get<ShareLevel>("Share button").Link(); }
};

TEST_F(ShareLevelTest, TheWonLevelsLinkPlaysTheSameLevelAndIsKeptWithoutAClipboard) {
  engine->LoadScenePathNow(kLevel, -1);
  Step();
  Settle();
  Win();
  PressShare();
  EXPECT_TRUE(Shown("Win view")) << "SHARE is not the tap that goes on";
  EXPECT_EQ(Note(), "LINK NOT COPIED: THE LOG HAS IT");
  ASSERT_TRUE(Link().starts_with("index.html#level=")) << Link();
  const nlohmann::json file = LevelLoader::ParseFile(engine->AssetPath(kLevel), kLevel);
  EXPECT_EQ(DecodeLevelLink(Link()), LevelCompactor(*engine).Compact(file));
  const std::string fromFile = Link();

  // The same level played from its link shares the same link.
  LoadLevelLinkNow(*engine, fromFile);
  Step();
  Settle();
  Win();
  PressShare();
  EXPECT_EQ(Link(), fromFile);
}

}  // namespace
}  // namespace rf::test
