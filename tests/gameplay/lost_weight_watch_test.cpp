// The watch on the target weight: a weight that leaves the view, or lies free and still
// short of a finish, loses the level at once; one that hangs, waits for the start or has
// already finished does not.
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"

namespace rf::test {
namespace {

class LostWeightWatchTest : public GameplayFixture {
 protected:
  static std::string Floor(float y) {
    return R"({"name": "Floor", "position": [0, )" + Num(y) +
           R"(], "components": [{"type": "BoxCollider", "fields": {"_size": [8, 0.4]}}]})";
  }
  Body& WeightBody() { return *Find("weight")->GetComponent<Body>(); }
  // Frames stepped, up to `limit`, until the first finish signal; -1 if none came.
  long FramesToFinish(long limit) {
    for (long frame = 1; frame <= limit; ++frame) {
      Step(1);
      if (!Recorder().heard.empty()) return frame;
    }
    return -1;
  }
};

TEST_F(LostWeightWatchTest, AWeightLyingFreeAndStillLosesAfterASecond) {
  LoadObjects(WeightJson("weight", 0, -3.4f) + ", " + Floor(-4));
  // It settles on the floor within a few frames, then a second of rest loses.
  const long frames = FramesToFinish(300);
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 100);
  EXPECT_EQ(Recorder().heard, (std::vector<std::string>{"loss"}));
  EXPECT_EQ(summary->SceneOutcome(), "loss");
  Step(120);
  EXPECT_EQ(Recorder().heard.size(), 1u) << "one loss only";
}

TEST_F(LostWeightWatchTest, AWeightThrownOutOfTheViewLosesTheFrameItIsWhollyOut) {
  LoadObjects(WeightJson("weight", 3, 0));
  Step(1);
  WeightBody().SetVelocity({12, 0});
  const float halfWidth = engine->MainCamera()->ViewSize().x / 2;
  for (int frame = 0; frame < 60 && Recorder().heard.empty(); ++frame) {
    Step(1);
    const float x = WeightBody().GetTransform().Position().x;
    if (Recorder().heard.empty()) {
      EXPECT_LE(x - 0.4f, halfWidth) << "out of view but not lost";
    }
  }
  ASSERT_EQ(Recorder().heard, (std::vector<std::string>{"loss"}));
  EXPECT_GT(WeightBody().GetTransform().Position().x - 0.4f, halfWidth);
}

TEST_F(LostWeightWatchTest, AHangingWeightAHeldLevelAndAFinishedOneAreLeftAlone) {
  struct Case {
    const char* name;
    std::string objects;
    bool held;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"hanging still from a rope", RopeJson("Rope", 0, 4, 8) + ", " + WeightJson("weight", 0, 1), false, {}},
      {"free in the air before the start", WeightJson("weight", 0, 0), true, {}},
      {"frozen in the cup",
       WeightJson("weight", 0, -1) + R"(, {"template": "assets/templates/finish_cup.json", "position": [0, -4]})",
       false,
       {"win"}},
  };
  for (const Case& c : cases) {
    LoadObjects(c.objects);
    engine->HoldSimulation(c.held);
    Step(300);
    EXPECT_EQ(Recorder().heard, c.heard) << c.name;
  }
}

}  // namespace
}  // namespace rf::test
