// The sounds of play: a swipe across several ropes within the voice cap, and the fan's
// loop while the weight is in its stream.
#include <algorithm>

#include "gameplay/ventilator.h"
#include "gameplay_fixture.h"
#include "kernel/audio/audio.h"
#include "kernel/physics/distance_joint.h"

namespace rf::test {
namespace {

class GameplaySoundTest : public GameplayFixture {
 protected:
  // Matches the whole name and counts every start in the history, including sounds that have since
  // ended.
  int Started(const std::string& name) const {
    const auto& history = engine->GetAudio().History();
    return static_cast<int>(
        std::count_if(history.begin(), history.end(), [&](const auto& p) { return p.name == name; }));
  }
};

TEST_F(GameplaySoundTest, ASwipeAcrossThreeRopesPlaysThreeCutsAtMost) {
  struct Case {
    const char* what;
    int frames;  // the swipe's length
    int cuts;
  };
  // Cuts closer together than the merge window sound as one louder cut.
  for (const Case& c : {Case{"in one frame", 1, 1}, Case{"over a second", 60, 3}}) {
    SCOPED_TRACE(c.what);
    LoadObjects(R"({"template": "assets/templates/cutter.json"}, )" + RopeJson("Left", -1.2f, 5, 10) + ", " +
                RopeJson("Middle", 0, 5, 10) + ", " + RopeJson("Right", 1.2f, 5, 10) + ", " +
                WeightJson("weight", 0, 1));
    Step(30);
    // Taken before the press, so cuts already in the history don't count towards this case.
    const int before = Started("cut");
    engine->GetInput().Press(ScreenOf({-2.5f, 3, 0}));
    Step(1);
    int mostAtOnce = 0;
    for (int i = 1; i <= c.frames; ++i) {
      // With 1 frame the pointer jumps from x = -2.5 to 2.5, so a single move crosses all three
      // ropes. With 60 it advances 5/60, about 0.08 units a frame, and meets them one after
      // another.
      engine->GetInput().Move(ScreenOf({-2.5f + 5.0f * static_cast<float>(i) / static_cast<float>(c.frames), 3, 0}));
      Step(1);
      // Sampled every frame, because a voice may end before the swipe does and the peak would be
      // missed.
      mostAtOnce = std::max(mostAtOnce, engine->GetAudio().GetMixer().Voices(Mixer::Bus::Effects));
    }
    engine->GetInput().Release(ScreenOf({2.5f, 3, 0}));
    Step(1);
    EXPECT_EQ(Started("cut") - before, c.cuts);
    EXPECT_LE(mostAtOnce, Mixer::kMaxVoices);
    // Without this check, a single sound in the one-frame case could also mean that just one rope
    // was cut.
    EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty()) << "all three ropes were cut";
  }
}

TEST_F(GameplaySoundTest, TheFanHumsWhileAWeightIsInItsStream) {
  LoadObjects(R"({"template": "assets/templates/ventilator.json", "name": "Fan", "position": [0, 0]}, )" +
              WeightJson("weight", 0, 0));
  Ventilator& fan = *Find("Fan")->GetComponent<Ventilator>();
  Step(3);
  EXPECT_TRUE(fan.Humming());
  // Three frames in the stream give one start: the loop is kept running, not started again each
  // frame.
  EXPECT_EQ(Started("fan"), 1);
  Find("weight")->GetTransform().SetPosition({5, 0, 0});
  Step(10);
  EXPECT_FALSE(fan.Humming());
  // The flag alone could clear while the loop played on, so the voice must be gone too.
  EXPECT_EQ(engine->GetAudio().GetMixer().Voices(Mixer::Bus::Effects), 0);
}

}  // namespace
}  // namespace rf::test
