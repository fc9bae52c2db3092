// Hints: paid with an ad when one can be shown, else with money, dimmed with the price
// when neither; a hint reloads the level and its ghost hand shows the three-star
// script's presses at their frames, in time with the player's start, without cutting.
#include "flow/hint_button.h"
#include "flow/hint_ghost.h"
#include "flow/money_system.h"
#include "gameplay/rope.h"
#include "platform/input_script.h"
#include "platform/ui/button.h"
#include "play_fixture.h"
#include "services/ads_system.h"

namespace rf::test {
namespace {

class AdsSlot : public AdsSystem {
 public:
  static std::unique_ptr<IAdsProvider>& Slot() { return _adsProvider; }
};

class NoAds : public IAdsProvider {
 public:
  void Init() override {}
  bool IsAvailable() override { return false; }
  void ShowAds(std::function<void(bool)> onFinish) override { onFinish(false); }
};

class HintTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    saved = std::move(AdsSlot::Slot());
  }
  void TearDown() override {
    AdsSlot::Slot() = std::move(saved);
    PlayFixture::TearDown();
  }
  // The starry cup of the flow tests as a one-level build, with its stars script beside it.
  void MakeEngine() override {
    PlayFixture::MakeEngine();
    engine->LoadBuildList("tests/flow/levels/starry_build.json");
  }
  void OpenStarryCup() {
    Open(1);
    Settle();
  }
  void StartLevel() { Play(Tap({270, 480}), 20); }
  HintButton& Hint() const { return Get<HintButton>("Hint"); }
  HintGhost& Ghost() const { return Get<HintGhost>("Level UI"); }
  bool PressHint() {
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Hint button")), 0, [&] { return Loads() > loads; });
    return Loads() > loads;
  }
  int Money() const { return Pref(MoneySystem::PlayerMoneyPrefsId, 0); }

  std::unique_ptr<IAdsProvider> saved;
};

TEST_F(HintTest, AnAdPaysWhenOneCanBeShownElseMoneyElseTheButtonIsDimmed) {
  struct Case {
    const char* what;
    bool ads;
    int money;
    HintButton::Offer offer;
    bool reloads;
    int moneyAfter;
  };
  const Case cases[] = {
      {"an ad can be shown", true, 5, HintButton::Offer::Ad, true, 5},
      {"no ad, enough money", false, 45, HintButton::Offer::Money, true, 15},
      {"no ad, exactly the price", false, 30, HintButton::Offer::Money, true, 0},
      {"neither", false, 29, HintButton::Offer::None, false, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdsSlot::Slot().reset();
    if (!c.ads) AdsSlot::Slot() = std::make_unique<NoAds>();
    engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, c.money);
    engine->Prefs().DeleteKey(HintGhost::kHintSceneKey);
    OpenStarryCup();
    EXPECT_FALSE(Shown("Hint button")) << "hidden until the level starts";
    StartLevel();
    ASSERT_TRUE(Shown("Hint button"));
    EXPECT_EQ(Hint().CurrentOffer(), c.offer);
    EXPECT_EQ(Get<Button>("Hint button").Interactable(), c.offer != HintButton::Offer::None);
    EXPECT_EQ(Shown("Price tag"), c.offer != HintButton::Offer::Ad);
    EXPECT_EQ(Get<TextLabel>("Price").Text(), "30");
    EXPECT_EQ(PressHint(), c.reloads);
    EXPECT_EQ(Money(), c.moneyAfter);
    if (c.reloads) {
      Step(2);
      EXPECT_TRUE(Ghost().Active()) << "the reloaded level shows the ghost";
    }
  }
}

TEST_F(HintTest, TheGhostShowsTheStarsScriptInTimeWithTheStartAndNeverCuts) {
  const InputScript script = InputScript::Load(engine->AssetPath("tests/flow/levels/starry_cup.stars.input"));
  engine->Prefs().SetInt(HintGhost::kHintSceneKey, 1);
  OpenStarryCup();
  ASSERT_TRUE(Ghost().Active());
  EXPECT_TRUE(Ghost().Visible()) << "it shows the start tap while the level waits";

  // The player starts late; the ghost's swipe comes as long after the start as the
  // script has it after its own start tap.
  StartLevel();
  const long startRelease = [&] {
    for (const InputEvent& e : script.Events())
      if (e.kind == InputEvent::Kind::Release) return e.frame;
    return 0L;
  }();
  Rope& rope = Get<Rope>("Rope");
  const size_t links = rope.ConnectedLinks().size();
  std::vector<long> pressedFrames, expected;
  for (const InputEvent& e : script.Events()) {
    if (e.frame > startRelease && e.kind != InputEvent::Kind::Release) expected.push_back(e.frame);
  }
  for (int i = 0; i < 200; ++i) {
    Step();
    if (Ghost().Pressing()) pressedFrames.push_back(Ghost().ScriptFrame());
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(pressedFrames.front(), expected.front()) << "the swipe begins at the script's frame";
  EXPECT_EQ(pressedFrames.back(), expected.back());
  EXPECT_EQ(rope.ConnectedLinks().size(), links) << "the ghost never cuts";
  EXPECT_EQ(engine->SceneOutcome(), "");
}

}  // namespace
}  // namespace rf::test
