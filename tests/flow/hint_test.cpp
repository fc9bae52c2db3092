// Hints: paid with an ad when one can be shown, else with money, dimmed with the price
// when neither; a hint reloads the level and its ghost hand shows the three-star
// script's presses at their frames, in time with the player's start, without cutting.
#include "flow/hint_button.h"
#include "flow/hint_ghost.h"
#include "flow/money_system.h"
#include "gameplay/rope.h"
#include "input/input_script.h"
#include "kernel/ui/button.h"
#include "play_fixture.h"
#include "services/ads_system.h"

namespace rf::test {
namespace {

// Derives from AdsSystem to reach its static provider and hands it out by reference, so a test can
// empty, replace or move it. Being static, the slot outlives a single engine, which is why the
// fixture saves and restores it.
class AdsSlot : public AdsSystem {
 public:
  static std::unique_ptr<IAdsProvider>& Slot() { return _adsProvider; }
};

// Stands for a device with no ad to show. ShowAds still answers, with false, so a caller waiting
// for the callback is not left hanging.
class NoAds : public IAdsProvider {
 public:
  void Init() override {}
  bool IsAvailable() override { return false; }
  void ShowAds(std::function<void(bool)> onFinish) override { onFinish(false); }
};

// Opens a one-level build whose cup has a solution script, asks for hints and watches the ghost
// that the reloaded level shows. The ads slot and two preferences, the money and the hint's scene,
// decide what a press costs and whether a ghost appears, so tests set them before opening the
// level. The hint button is hidden until the level has started, hence the order OpenStarryCup,
// StartLevel, PressHint. A paid press is recognised by the scene load it causes.
class HintTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Moving the provider out leaves the slot empty, so each test begins without one unless it
    // installs its own.
    saved = std::move(AdsSlot::Slot());
  }
  void TearDown() override {
    AdsSlot::Slot() = std::move(saved);
    PlayFixture::TearDown();
  }
  // The starry cup of the flow tests as a one-level build, with its stars script beside it.
  void MakeEngine() override {
    PlayFixture::MakeEngine();
    // Needs the engine made by the base call; scene index 1 is the starry cup from here on.
    engine->LoadBuildList("tests/flow/levels/starry_build.json");
  }
  void OpenStarryCup() {
    Open(1);
    Settle();
  }
  void StartLevel() { Play(Tap({270, 480}), 20); }
  HintButton& Hint() const { return Get<HintButton>("Hint"); }
  HintGhost& Ghost() const { return Get<HintGhost>("Level UI"); }
  // True when the press reloaded the level. Play stops on the frame of the load, so the caller
  // decides how far the new scene runs before looking at it.
  bool PressHint() {
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Hint button")), 0, [&] { return Loads() > loads; });
    return Loads() > loads;
  }
  int Money() const { return Pref(MoneySystem::PlayerMoneyPrefsId, 0); }

  std::unique_ptr<IAdsProvider> saved;
};

TEST_F(HintTest, AnAdPaysWhenOneCanBeShownElseMoneyElseThePressSaysTheMoneyIsShort) {
  struct Case {
    const char* what;
    bool ads;
    int money;
    HintButton::Offer offer;
    bool reloads;
    int moneyAfter;
  };
  // The price is 30: 45 leaves 15, 30 leaves 0, and 29 is one short, so nothing is taken and
  // nothing reloads. With an ad the 5 stay untouched, although they would not cover the price.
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
    // The cases share one engine and its preferences. A hint paid in the previous case would
    // otherwise still be stored when this one opens the level.
    engine->Prefs().DeleteKey(HintGhost::kHintSceneKey);
    OpenStarryCup();
    EXPECT_FALSE(Shown("Hint button")) << "hidden until the level starts";
    StartLevel();
    ASSERT_TRUE(Shown("Hint button"));
    EXPECT_EQ(Hint().CurrentOffer(), c.offer);
    EXPECT_TRUE(Get<Button>("Hint button").Interactable()) << "it takes the press, paid or not";
    EXPECT_EQ(Shown("Ad mark"), c.offer == HintButton::Offer::Ad);
    EXPECT_EQ(Shown("Price tag"), c.offer != HintButton::Offer::Ad) << "the price, where no ad pays";
    EXPECT_EQ(Get<TextLabel>("Price").Text(), "30");
    EXPECT_FALSE(Hint().ShowsShortCue());
    EXPECT_EQ(PressHint(), c.reloads);
    EXPECT_EQ(Money(), c.moneyAfter);
    if (c.reloads) {
      Step(2);
      EXPECT_TRUE(Ghost().Active()) << "the reloaded level shows the ghost";
    } else {
      EXPECT_TRUE(Hint().ShowsShortCue()) << "a press short of money says so";
      EXPECT_EQ(summary->History().back().outcome, "") << "and the level plays on";
      StepSeconds(HintButton::kCueSeconds + 0.1f);
      EXPECT_FALSE(Hint().ShowsShortCue());
    }
  }
}

// The second press is made in the level the first hint reloaded, with its ghost active; that is
// what moves the hint on to the stars path.
TEST_F(HintTest, TheFirstHintShowsThePlainSolutionAndASecondTheStarsPath) {
  AdsSlot::Slot().reset();  // an ad pays each hint
  OpenStarryCup();
  StartLevel();
  ASSERT_TRUE(PressHint());
  Settle();
  ASSERT_TRUE(Ghost().Active());
  EXPECT_FALSE(Ghost().ShowsStars());
  Play(Tap({270, 480}), 20);  // starts the reloaded level
  ASSERT_TRUE(PressHint());
  Settle();
  ASSERT_TRUE(Ghost().Active());
  EXPECT_TRUE(Ghost().ShowsStars());
}

TEST_F(HintTest, TheGhostPlaysFromThePlayersStartEachStrokeAheadOfItsTimeAndNeverCuts) {
  const InputScript script = InputScript::Load(engine->AssetPath("tests/flow/levels/starry_cup.input"));
  // Stores the hint directly, without a paid press, so the level opens with its ghost already
  // active.
  engine->Prefs().SetInt(HintGhost::kHintSceneKey, 1);
  OpenStarryCup();
  ASSERT_TRUE(Ghost().Active());
  ASSERT_FALSE(Ghost().ShowsStars());
  EXPECT_FALSE(Ghost().Visible()) << "nothing shows before the player starts";

  // The player starts late; the ghost's stroke comes as long after the start as the
  // script has it after its own, less the lead.
  Play(Tap({270, 480}));
  ASSERT_TRUE(StepUntil([&] { return Ghost().Started(); }, 60));
  const long long started = engine->GetTime().FrameCount();
  const InputEvent* stroke = nullptr;
  for (const InputEvent& e : script.Events()) {
    // Takes the first press after frame 2, which skips the tap that starts the level in the
    // script.
    if (!stroke && e.kind == InputEvent::Kind::Press && e.frame > 2) stroke = &e;
  }
  ASSERT_NE(stroke, nullptr);
  // Turns the script's frame into frames after the start. If the stroke were at frame 100 and the
  // script's start at 40, it would be due 60 frames after the player's own start, however late
  // that came.
  const long due = stroke->frame - Ghost().ScriptStart();
  ASSERT_GT(due, HintGhost::kLeadFrames) << "the test script leaves room for the lead";

  Rope& rope = Get<Rope>("Rope");
  const size_t links = rope.ConnectedLinks().size();
  long firstVisible = -1, firstPress = -1;
  // Ends at the first press, so both frame numbers are first sightings counted from the start; -1
  // means not seen yet.
  for (int i = 0; i < 200 && firstPress < 0; ++i) {
    Step();
    const long frame = static_cast<long>(engine->GetTime().FrameCount() - started);
    if (firstVisible < 0 && Ghost().Visible()) firstVisible = frame;
    if (Ghost().Pressing()) {
      firstPress = frame;
      EXPECT_EQ(Ghost().Position(), Vector2(stroke->x, stroke->y)) << "it presses where the stroke begins";
    }
  }
  ASSERT_GE(firstPress, 0) << "the ghost never pressed";
  EXPECT_NEAR(firstPress, due - HintGhost::kLeadFrames, 1) << "a lead of " << HintGhost::kLeadFrames << " frames";
  EXPECT_NEAR(firstVisible, firstPress - HintGhost::kTravelFrames, 1) << "it travels in first";
  // Gives a stroke that did act on the rope time to show, as a lost link or an outcome.
  Step(60);
  EXPECT_EQ(rope.ConnectedLinks().size(), links) << "the ghost never cuts";
  EXPECT_EQ(summary->SceneOutcome(), "");
}

// Counts the frames from the release until the simulation is let go and holds the ghost's constant
// to that measure. If the start took longer or shorter than the constant says, the ghost's strokes
// would drift from the script's timing. The limit of 60 ends the loop if the hold is not lifted.
TEST_F(HintTest, AScriptsLevelSetsOffAsLongAfterItsStartTapAsTheGhostCounts) {
  OpenStarryCup();
  Play(Tap({270, 480}));  // released in the script's frame 2
  long frames = 0;
  while (engine->SimulationHeld() && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, HintGhost::kScriptStartDelay, 1);
}

}  // namespace
}  // namespace rf::test
