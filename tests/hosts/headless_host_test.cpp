#include "hosts/headless/headless_host.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rf {
namespace {

// Records each frame it runs with whether its pointer was pressed in it.
class RecordingGame final : public HostedGame {
 public:
  // BeginFrame must come first: it turns the events that arrived since the last frame into this
  // frame's pressed state, which is then recorded.
  void Frame(float delta) override {
    input.BeginFrame();
    steps.push_back(delta);
    pressed.push_back(input.PointerPressed());
  }
  Input& GetInput() override { return input; }
  Vector2 DesignSize() const override { return {540, 960}; }
  HostScreen Screen() const override { return {}; }
  void DrawInto(std::unique_ptr<RenderBackend>) override {}
  void OpenSound(AudioOutputFactory) override {}
  void CloseSound() override {}
  void ReopenSound() override {}
  void SetFocused(bool) override {}

  Input input;
  std::vector<float> steps;
  std::vector<bool> pressed;
};

TEST(HeadlessHostTest, FramesRunOnTheFixedStepUntilTheCountOrAStop) {
  struct Case {
    const char* name;
    long frames;
    long stopBefore;  // before() says no at this frame (0: never)
    long stopAfter;   // after() says no at this frame (0: never)
    long ran;
  };
  // A stop at frame 3 gives different counts by side: before() refuses frame 3, so 2 have run,
  // while after() refuses once frame 3 is done, so 3 have run.
  for (const Case& c : {Case{"the whole count", 5, 0, 0, 5}, Case{"stopped before a frame", 5, 3, 0, 2},
                        Case{"stopped after a frame", 5, 0, 3, 3}, Case{"stopped before the first", 5, 1, 0, 0},
                        Case{"no frames asked", 0, 0, 0, 0}}) {
    RecordingGame game;
    HeadlessHost host(game, InputScript());
    std::vector<long> befores, afters;
    // Each callback notes its frame, then the comma yields the comparison as its answer. A stop
    // value of 0 matches no frame, because numbering starts at 1.
    const long ran = host.Run(
        c.frames, [&](long f) { return befores.push_back(f), f != c.stopBefore; },
        [&](long f) { return afters.push_back(f), f != c.stopAfter; });
    EXPECT_EQ(ran, c.ran) << c.name;
    EXPECT_EQ(static_cast<long>(game.steps.size()), c.ran) << c.name;
    EXPECT_EQ(static_cast<long>(afters.size()), c.ran) << c.name << ": after() follows each frame run";
    for (float step : game.steps) EXPECT_EQ(step, HeadlessHost::kFrame) << c.name;
  }
}

TEST(HeadlessHostTest, AFramesScriptedEventsReachTheGameBeforeThatFrame) {
  RecordingGame game;
  HeadlessHost host(game, InputScript::Parse("2 press 10 20\n3 release 10 20\n4 press 30 40\n", "test script"));
  host.Run(
      5, [](long) { return true; }, [](long) { return true; });
  // The presses on frames 2 and 4 appear at indexes 1 and 3. Frame 5 reads false although nothing
  // released the pointer, since a press counts only in the frame it arrives.
  EXPECT_EQ(game.pressed, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_EQ(game.input.PointerPosition(), Vector2(30, 40));
}

}  // namespace
}  // namespace rf
