#pragma once
// Plays the five-level test build with input scripts, as a player would: boot, tap to
// start, swipe a rope, wait for the end, press the next button. Each test level hangs
// one target weight over the right cup (swiping the left rope wins) and one over the
// wrong cup (swiping the right rope loses).
#include "flow/finish_view.h"
#include "level_scene.h"

namespace rf::test {

class PlayFixture : public LevelSceneFixture {
 protected:
  static constexpr int kLevels = 5;
  static constexpr int kSceneCount = kLevels + 1;

  // Starts the game from the boot scene, as the program does, and waits for the level.
  void Boot() {
    const size_t loads = Loads();
    engine->LoadSceneNow(0);
    ASSERT_TRUE(StepUntil([&] { return Loads() > loads + 1; }, 10)) << "the boot scene loaded no level";
    Settle();
  }
  // The ropes swing after a load; the level is played once they hang still.
  void Settle() { Step(150); }
  // Tap to start, then swipe the rope at that x.
  void Cut(float ropeX) {
    Play(Tap({270, 480}), 20);
    Play(Swipe(ScreenOf({ropeX, 3, 0})));
  }
  void Win() {
    Cut(-2);
    ASSERT_TRUE(StepUntil([&] { return Get<FinishView>("Win").IsShown(); }, 400))
        << "no win view; the scene's outcome is \"" << summary->SceneOutcome() << "\"";
  }
  void PressNext() {
    PressNextButton();
    Settle();
  }
  void Lose() {
    const size_t loads = Loads();
    Cut(2);
    ASSERT_TRUE(StepUntil([&] { return Loads() > loads; }, 400)) << "the lost level did not reload";
    EXPECT_EQ(summary->History()[loads - 1].outcome, "loss");
    Settle();
  }
  void PressRestart() {
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Restart button")), 0, [&] { return Loads() > loads; });
    ASSERT_EQ(Loads(), loads + 1) << "the restart button loaded no scene";
    Settle();
  }
};

}  // namespace rf::test
