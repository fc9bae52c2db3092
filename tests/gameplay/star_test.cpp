// Stars: only the target weight collects one, once, with its pop, burst and signal.
#include "gameplay/star.h"
#include "gameplay_fixture.h"
#include "platform/render/particle_emitter.h"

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

}  // namespace
}  // namespace rf::test
