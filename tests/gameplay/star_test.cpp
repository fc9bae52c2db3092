// Stars: only the target weight collects one, once, with its pop, burst and signal.
#include "gameplay/star.h"

#include <string>
#include <utility>
#include <vector>

#include "gameplay_fixture.h"
#include "kernel/audio/audio.h"
#include "kernel/render/particle_emitter.h"

namespace rf::test {
namespace {

class StarTest : public GameplayFixture {
 protected:
  static std::string StarJson(const std::string& name, float x, float y) {
    return R"({"template": "assets/templates/star.json", "name": ")" + name + R"(", "position": [)" + Num(x) + ", " +
           Num(y) + "]}";
  }
  Star& StarNamed(const std::string& name) { return *Find(name)->GetComponent<Star>(); }
};

TEST_F(StarTest, OnlyTheTargetWeightCollectsAStar) {
  // Under each star falls something else: the target weight, a weight that is not the
  // target, and a rope's links swinging through it.
  LoadObjects(WeightJson("target", -3, 2) + ", " + StarJson("Star under the target", -3, -1) + ", " +
              WeightJson("other", 0, 2, false) + ", " + StarJson("Star under the other weight", 0, -1) + ", " +
              RopeJson("Rope", 3, 4, 10, "held") + ", " + WeightJson("held", 3, 0.5f, false) + ", " +
              StarJson("Star on the rope", 3, 2.5f));
  Step(90);
  EXPECT_TRUE(StarNamed("Star under the target").Collected());
  EXPECT_FALSE(StarNamed("Star under the other weight").Collected());
  EXPECT_FALSE(StarNamed("Star on the rope").Collected());
  EXPECT_EQ(Recorder().Count("star"), 1);
  ASSERT_EQ(Recorder().starPositions.size(), 1u);
  EXPECT_NEAR(Recorder().starPositions[0].x, -3, 1e-4);
  EXPECT_NEAR(Recorder().starPositions[0].y, -1, 1e-4);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StarTest, ACollectedStarPopsAndGoesWhileItsBurstStaysBehind) {
  LoadObjects(WeightJson("target", 0, 1) + ", " + StarJson("Star", 0, -1));
  Ref<SceneObject> star(Find("Star"));
  Ref<Transform> visual(&Find("Star visual")->GetTransform());
  Ref<ParticleEmitter> burst(Find("Star burst")->GetComponent<ParticleEmitter>());
  const float baseScale = visual->LocalScale().x;
  float largest = baseScale;
  for (int i = 0; i < 60 && star->ActiveSelf(); ++i) {
    Step(1);
    largest = std::max(largest, visual->LocalScale().x);
  }
  EXPECT_FALSE(star->ActiveSelf()) << "the star is gone after its pop";
  EXPECT_GT(largest, baseScale * 1.3f) << "it swells before it goes";
  ASSERT_TRUE(burst);
  EXPECT_TRUE(burst->GetObject().ActiveInHierarchy());
  EXPECT_GT(burst->ParticleCount(), 0);
  // The weight falls on; the star does not count twice.
  Step(30);
  EXPECT_EQ(Recorder().Count("star"), 1);
}

// A weight falls through three stars (and a fourth after them): the chime rises from the
// first to the second, the third plays the fuller last chime, and so does any star after
// that. Each chime is where its star is, never at a random pitch.
TEST_F(StarTest, TheChimesRiseStarByStarAndTheThirdIsItsOwn) {
  LoadObjects(WeightJson("target", 1, 3) + ", " + StarJson("First", 1, 1.5f) + ", " + StarJson("Second", 1, 0) + ", " +
              StarJson("Third", 1, -1.5f) + ", " + StarJson("Fourth", 1, -3));
  Step(150);
  ASSERT_TRUE(StarNamed("Fourth").Collected());
  std::vector<std::pair<std::string, float>> chimes;
  for (const auto& played : engine->GetAudio().History()) {
    if (played.name.starts_with("star")) chimes.emplace_back(played.name, played.pitch);
  }
  const std::vector<std::pair<std::string, float>> expected = {
      {"star", 1.0f}, {"star", Star::kSecondPitch}, {"star_3", 1.0f}, {"star_3", 1.0f}};
  EXPECT_EQ(chimes, expected);
}

}  // namespace
}  // namespace rf::test
