// The elastic rope: it stretches under the weight up to its hard stop, is drawn thinner
// the more it stretches, and a cut as it springs back throws the weight where a plain
// rope would only let it drop.
#include "gameplay/elastic_rope.h"

#include "gameplay/link_cut.h"
#include "gameplay_fixture.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"

namespace rf::test {
namespace {

class ElasticRopeTest : public GameplayFixture {
 protected:
  static std::string Elastic(const std::string& name, float x, float y, int links) {
    return R"({"template": "assets/templates/elastic_rope.json", "name": ")" + name + R"(", "position": [)" + Num(x) +
           ", " + Num(y) + R"(], "overrides": {"ElasticRope": {"_targetWeight": {"ref": "weight"}, "_linksCount": )" +
           std::to_string(links) + "}}}";
  }
  Body& Weight() { return *Find("weight")->GetComponent<Body>(); }
  // Cuts the rope's link nearest the hook, as the blade would.
  void CutFirstLink(const std::string& rope) {
    SceneObject& link = Find(rope)->GetComponent<Rope>()->ConnectedLinks().front()->GetObject();
    LinkCut::Apply(link, &Find("System")->GetComponent<MonoDI>()->Signal(), link.GetTransform().Position());
  }
};

TEST_F(ElasticRopeTest, ItStretchesUnderTheWeightUpToItsStopAndThinsAsItDoes) {
  LoadObjects(Elastic("Rope", 0, 4, 8) + ", " + WeightJson("weight", 0, 1.6f));
  ElasticRope& rope = *Find("Rope")->GetComponent<ElasticRope>();
  Step(240);
  const float stretch = rope.Stretch();
  EXPECT_GT(stretch, 1.2f);
  EXPECT_LE(stretch, 1.8f + 0.02f);
  const float width = Find("Rope line")->GetComponent<LineRenderer>()->StartWidth();
  EXPECT_LT(width, Rope::kLineWidth * 0.95f);
  EXPECT_GE(width, Rope::kLineWidth * 0.45f - 1e-6f);
  EXPECT_FLOAT_EQ(rope.WidthAt(1.0f), Rope::kLineWidth);
  EXPECT_FLOAT_EQ(rope.WidthAt(3.0f), Rope::kLineWidth * 0.45f);
}

TEST_F(ElasticRopeTest, ACutAtTheStretchThrowsTheWeightAndAPlainRopeOnlyDropsIt) {
  const struct {
    const char* name;
    bool elastic;
    bool thrown;
  } cases[] = {{"elastic", true, true}, {"plain", false, false}};
  for (const auto& c : cases) {
    LoadObjects((c.elastic ? Elastic("Rope", 0, 4, 8) : RopeJson("Rope", 0, 4, 8)) + ", " +
                WeightJson("weight", 0, 1.6f));
    Step(240);
    const float rest = Weight().Position().y;
    // Yanked down, and cut as the stretch sends it back up through where it hung.
    Weight().SetVelocity({0, -6});
    float lowest = rest;
    for (int frame = 0; frame < 120; ++frame) {
      Step(1);
      lowest = std::min(lowest, Weight().Position().y);
      if (lowest < rest - 0.2f && Weight().Position().y >= rest) break;
    }
    CutFirstLink("Rope");
    Step(1);
    float highest = Weight().Position().y;
    for (int frame = 0; frame < 60; ++frame) {
      Step(1);
      highest = std::max(highest, Weight().Position().y);
    }
    EXPECT_EQ(highest > rest + 0.3f, c.thrown)
        << c.name << ": rest " << rest << ", lowest " << lowest << ", highest " << highest;
  }
}

}  // namespace
}  // namespace rf::test
