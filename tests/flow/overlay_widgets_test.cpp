// The smaller pieces: the counter, the progress bar, the click tutorial overlay, the
// haptic pulse and the boot routine's device settings.
#include <memory>

#include "device/haptics.h"
#include "flow/click_tutoral_ui.h"
#include "flow/counter_animation_with_step.h"
#include "flow/first_scene.h"
#include "flow/haptic_handler.h"
#include "flow/scene_progression.h"
#include "flow/settings_handler.h"
#include "flow/signals/finish_signal.h"
#include "flow/signals/rope_cut.h"
#include "flow/ui_progress_data.h"
#include "flow/ui_progress_view.h"
#include "flow/ui_progress_view_bar.h"
#include "flow_fixture.h"
#include "kernel/preferences.h"
#include "kernel/ui/animator.h"
#include "services/analytics/progression_analytics.h"

namespace rf::test {
namespace {

// Loads a small object tree or the level UI template, fires a signal or calls the widget, and
// reads back labels, sizes and active flags. Time passes only by stepping frames of 1/60 s, so a
// delay is checked by frame counts on either side of it. The haptics device and its supported flag
// are set through static calls and outlast the engine, so the tests that change them put them back
// at their end.
class OverlayWidgetsTest : public FlowFixture {
 protected:
  SignalBus& Bus() const { return MonoDI::Instance(*engine)->Signal(); }
};

TEST_F(OverlayWidgetsTest, ACounterStepsToItsEndAndStopsThere) {
  LoadObjects(R"({"name": "Label", "components": [{"type": "TextLabel"}]})");
  TextLabel& label = Get<TextLabel>("Label");
  struct Case {
    int start, end, step;
    std::vector<std::string> shown;  // after construction, then after each UpdateStep
  };
  // From 0 by 4 the counter shows 4 and 8, then lands on 10 instead of 12, and a further step
  // changes nothing. In the widest case 100000000 plus 2100000000 passes the 32-bit limit of
  // 2147483647, so the sum has to be held to the end value without overflowing.
  const Case cases[] = {
      {0, 10, 4, {"0", "4", "8", "10", "10"}},
      {10, 0, 4, {"10", "6", "2", "0"}},
      {5, 5, 3, {"5", "5"}},
      {0, 2, 0, {"0", "1", "2"}},   // a step of 0 counts as 1
      {0, 6, -3, {"0", "3", "6"}},  // the sign of the step does not matter
      {-2'000'000'000, 2'000'000'000, 2'100'000'000, {"-2000000000", "100000000", "2000000000"}},  // no wrap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    CounterAnimationWithStep counter(c.start, c.end, c.step, &label);
    std::vector<std::string> shown{label.Text()};
    for (size_t i = 1; i < c.shown.size(); ++i) {
      counter.UpdateStep();
      shown.push_back(label.Text());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(counter.Done());
    EXPECT_FALSE(counter.UpdateStep());
  }
  CounterAnimationWithStep money(0, 1500, 1000, &label, [](int32_t v) { return "$" + std::to_string(v); });
  EXPECT_EQ(label.Text(), "$0");
  // UpdateStep tells whether more steps remain, so the step that lands on the end already answers
  // false: 0 to 1000 is true, 1000 to 1500 is false.
  EXPECT_TRUE(money.UpdateStep());
  EXPECT_FALSE(money.UpdateStep());
  EXPECT_EQ(label.Text(), "$1500");
}

TEST_F(OverlayWidgetsTest, TheProgressBarFillsAShareOfItsMeasuredWidth) {
  // The _bar field refers to the bar's own object, so the rectangle measured at 300 is also the
  // one resized. The panel starts inactive, so the signal has to show it.
  LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "panel", "name": "Panel", "active": false, "components": [{"type": "UiRect"}]},
    {"id": "bar", "name": "Bar", "components": [{"type": "UiRect", "fields": {"_size": [300, 20]}},
      {"type": "UiProgressViewBar", "fields": {"_bar": {"ref": "bar"}, "_currentLevelText": {"ref": "current"}, "_nextLevelText": {"ref": "next"}}},
      {"type": "UiProgressView", "fields": {"_panel": {"ref": "panel"}, "_viewBar": {"ref": "bar"}}}]},
    {"id": "current", "name": "Current", "components": [{"type": "TextLabel"}]},
    {"id": "next", "name": "Next", "components": [{"type": "TextLabel"}]}]})");
  EXPECT_FLOAT_EQ(Get<UiProgressViewBar>("Bar").TotalBarLength(), 300);
  UiProgressData data;
  data.IsActiveView = true;
  data.ProgressProc = 0.5f;
  data.CurrentLevel = 4;
  data.NextLevel = 5;
  Get<UiProgressView>("Bar").SignalOnEvent(data);
  EXPECT_EQ(Get<UiRect>("Bar").Size(), Vector2(150, 20));
  EXPECT_TRUE(Find("Panel")->ActiveSelf());
  EXPECT_EQ(Get<TextLabel>("Current").Text(), "4");
  EXPECT_EQ(Get<TextLabel>("Next").Text(), "5");
  // Full progress after half tells two widths apart: a share of the measured 300 gives 300, while
  // a share of the current 150 would leave the bar at 150.
  data.IsActiveView = false;
  data.ProgressProc = 1;
  Get<UiProgressView>("Bar").SignalOnEvent(data);
  EXPECT_EQ(Get<UiRect>("Bar").Size(), Vector2(300, 20)) << "measured once, at creation";
  EXPECT_FALSE(Find("Panel")->ActiveSelf());
}

class ClickTutorialTest : public OverlayWidgetsTest {
 protected:
  void SetUp() override {
    OverlayWidgetsTest::SetUp();
    LoadObjects(R"({"template": "assets/templates/level_ui.json"})");
  }
  bool OverlayShown() const { return Find("Tutorial view")->ActiveSelf(); }
  bool Animating() const { return Get<Animator>("Tutorial hand").IsPlaying(); }
  void Signal(bool active) {
    ClickTutoralUi::ClickTutorialSignal s;
    s.IsActive = active;
    Bus().Fire(s);
  }
};

TEST_F(ClickTutorialTest, TheOverlayShowsAtOnceAndAnimatesHalfASecondLater) {
  EXPECT_FALSE(OverlayShown()) << "hidden from injection on";
  Signal(true);
  EXPECT_TRUE(OverlayShown());
  // Half a second is 30 frames: 27 frames (0.45 s) fall short of it and 5 more (32 in all) pass
  // it.
  Step(27);
  EXPECT_FALSE(Animating());
  Step(5);
  EXPECT_TRUE(Animating());
  Signal(false);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Animating());
}

TEST_F(ClickTutorialTest, AMoveWithoutShowingStillMovesTheOverlay) {
  // Shown first so that the hide can be seen: a position signal with IsActive false both moves and
  // hides the overlay. The 7 in z does not reach the anchored position.
  Signal(true);
  ClickTutoralUi::ClickTutorialAnchorPositionSignal s;
  s.IsActive = false;
  s.Position = {120, -80, 7};
  Bus().Fire(s);
  EXPECT_EQ(Get<UiRect>("Tutorial view").AnchoredPosition(), Vector2(120, -80));
  EXPECT_FALSE(OverlayShown());
  s.IsActive = true;
  s.Position = {10, 20, 0};
  Bus().Fire(s);
  EXPECT_EQ(Get<UiRect>("Tutorial view").AnchoredPosition(), Vector2(10, 20));
  EXPECT_TRUE(OverlayShown());
}

TEST_F(ClickTutorialTest, AStopBeforeTheAnimationStartsHidesAtOnceAndTheWaitStillRuns) {
  Signal(true);
  Step(10);
  Signal(false);
  EXPECT_FALSE(OverlayShown());
  // 10 frames before the stop and 30 after it make 40, past the 30 of the delay, so the start that
  // was not cancelled has run by now.
  Step(30);
  // The pending start wakes the animator under the hidden overlay, where nothing shows.
  EXPECT_TRUE(Find("Tutorial hand")->ActiveSelf());
  EXPECT_TRUE(Get<Animator>("Tutorial hand").Enabled());
  EXPECT_FALSE(Find("Tutorial hand")->ActiveInHierarchy());
}

TEST_F(ClickTutorialTest, ASecondStartRestartsTheDelay) {
  Signal(true);
  Step(10);
  Signal(true);
  // This is 35 frames after the first start but only 25 after the second, so an animation playing
  // here would mean that the first wait was still counting.
  Step(25);
  EXPECT_FALSE(Animating()) << "half a second from the latest start";
  Step(7);
  EXPECT_TRUE(Animating());
}

// Counts the calls that reach the device and answers true to each. Both arguments are ignored, so
// these tests say nothing about the shape of a pulse.
class FakeHaptics : public HapticsDevice {
 public:
  bool Pulse(float, int) override {
    ++pulses;
    return true;
  }
  int pulses = 0;
};

TEST_F(OverlayWidgetsTest, AHapticPulsePlaysOnlyWhileHapticsAreOn) {
  auto device = std::make_shared<FakeHaptics>();
  Haptics::SetDevice(device);
  Preferences& prefs = engine->Prefs();
  EXPECT_TRUE(HapticHandler::SmallHaptic(prefs)) << "on when nothing is stored";
  SettingsHandler::SetIsHaptic(prefs, false);
  EXPECT_FALSE(HapticHandler::SmallHaptic(prefs));
  // A stored 2 still counts as on. The two pulses counted below are this one and the first; the
  // call made while haptics were off never reached the device.
  prefs.SetInt(SettingsHandler::HapticId, 2);
  EXPECT_TRUE(HapticHandler::SmallHaptic(prefs));
  EXPECT_EQ(device->pulses, 2);
  Haptics::SetDevice(nullptr);
}

TEST_F(OverlayWidgetsTest, TheLevelsEndAndTurningHapticsOnGiveAPulse) {
  auto device = std::make_shared<FakeHaptics>();
  Haptics::SetDevice(device);
  LoadObjects(R"({"template": "assets/templates/level_ui.json"})");
  FinishSignal signal;
  Bus().Fire(signal);
  Bus().Fire(signal);
  EXPECT_EQ(device->pulses, 1) << "the first signal only";
  SettingsHandler& settings = Get<SettingsHandler>("Level UI");
  settings.OnDisableHaptic();
  EXPECT_EQ(device->pulses, 1);
  settings.OnEnableHaptic();
  EXPECT_EQ(device->pulses, 2);
  Haptics::SetDevice(nullptr);
}

TEST_F(OverlayWidgetsTest, CutsGiveOnePulseAFrameAndNoSwitchShowsWhereNothingCanPulse) {
  auto device = std::make_shared<FakeHaptics>();
  Haptics::SetDevice(device);
  LoadObjects(R"({"template": "assets/templates/level_ui.json"})");
  Step(1);
  for (int i = 0; i < 3; ++i) Bus().Fire(RopeCut{});  // one swipe meeting three links
  EXPECT_EQ(device->pulses, 1);
  Step(1);
  Bus().Fire(RopeCut{});
  EXPECT_EQ(device->pulses, 2);
  SettingsHandler::SetIsHaptic(engine->Prefs(), false);
  // A new frame, so that the missing pulse comes from the setting and not from the limit of one
  // pulse a frame.
  Step(1);
  Bus().Fire(RopeCut{});
  EXPECT_EQ(device->pulses, 2) << "haptics off";

  SettingsHandler& settings = Get<SettingsHandler>("Level UI");
  auto faces = [&] { return Find("Vibration on")->ActiveSelf() || Find("Vibration off")->ActiveSelf(); };
  settings.OnEnableHaptic();
  EXPECT_TRUE(faces());
  Haptics::SetSupported(false);
  settings.OnEnableHaptic();
  EXPECT_FALSE(faces()) << "a browser without vibration gets no switch";
  Haptics::SetSupported(true);
  Haptics::SetDevice(nullptr);
}

TEST_F(OverlayWidgetsTest, TheBootRoutineSetsUpTheDeviceBeforeItLoadsTheLevel) {
  const std::string level = WriteFile("level.json", R"({"objects": [{"template": "assets/templates/system.json"}]})");
  // Index 0 is the real boot scene and index 1 a level made only of the system template, enough
  // for the routine to have something to load.
  engine->LoadBuildList(WriteFile("build.json", R"({"scenes": ["assets/scenes/boot.json", ")" + level + "\"]}"));
  engine->LoadSceneNow(0);
  const ScreenSettings& screen = engine->Screen();
  Step(1);
  EXPECT_FALSE(screen.keepAwake) << "the routine waits a frame first";
  Step(1);
  EXPECT_TRUE(screen.keepAwake);
  EXPECT_EQ(screen.shadowQuality, FirstScene::kShadowsHardAndSoft);
  // Still -1 here: the frame rate changes a frame later than the other settings, in the same step
  // that brings the level in.
  EXPECT_EQ(screen.targetFrameRate, -1);
  EXPECT_TRUE(ProgressionAnalytics::IsInitialised());
  EXPECT_EQ(engine->ActiveSceneIndex(), 0);
  Step(1);
  EXPECT_EQ(screen.targetFrameRate, FirstScene::kTargetFrameRate);
  EXPECT_EQ(engine->ActiveSceneIndex(), 1);
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), 1);
}

}  // namespace
}  // namespace rf::test
