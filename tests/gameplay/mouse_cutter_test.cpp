// The swipe cutter: where it samples, when its trail shows, what one cut fires and in
// which order, and that trigger zones and the weight never hide a link from it.
#include <algorithm>

#include <gmock/gmock.h>

#include "core/mono_di.h"
#include "flow/signals/hint_ghost_shown.h"
#include "gameplay/link.h"
#include "gameplay/rope.h"
#include "gameplay_fixture.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/render/trail_renderer.h"
#include "kernel/ui/ui_rect.h"

namespace rf::test {
namespace {

class MouseCutterTest : public GameplayFixture {
 protected:
  static std::string Cutter(float radius = 0.12f) {
    return R"({"template": "assets/templates/cutter.json", "overrides": {"MouseCutter": {"_cutRadius": )" +
           Num(radius) + "}}}";
  }
  // A cuttable probe with no joint: a tiny static collider that carries a Link.
  static std::string Probe(int index, float x, float y) {
    return R"({"name": "Probe )" + std::to_string(index) + R"(", "layer": 8, "position": [)" + Num(x) + ", " + Num(y) +
           R"(], "components": [{"type": "CircleCollider", "fields": {"_radius": 0.01}}, {"type": "Link"}]})";
  }
  void Press(Vector3 world) { engine->GetInput().Press(ScreenOf(world)); }
  void Move(Vector3 world) { engine->GetInput().Move(ScreenOf(world)); }
  void Release(Vector3 world) { engine->GetInput().Release(ScreenOf(world)); }
  TrailRenderer& Trail() { return *Find("Trail")->GetComponent<TrailRenderer>(); }
};

struct SweepCase {
  const char* name;
  float radius;
  float length;  // world units of one frame's drag along the bar
  size_t samples;
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class CutterSweepTest : public MouseCutterTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(CutterSweepTest, ADragIsSampledTenTimesOrMoreNoFartherApartThanTheRadius) {
  const SweepCase& c = GetParam();
  LoadObjects(Cutter(c.radius));
  Step(1);
  Press({-2, 3, 0});
  Step(1);
  Move({0.5f, 0, 0});
  Step(1);
  // A cuttable bar with no joint along the next frame's drag: every sample of that frame
  // reports a cut, until the bar goes at the end of it.
  SceneObject* bar = engine->CreateObject("Bar");
  bar->SetLayer(8);
  bar->GetTransform().SetPosition({0.5f + c.length / 2, 0, 0});
  bar->AddComponent<BoxCollider>()->SetSize({c.length, 0.01f});
  bar->AddComponent<Link>();
  ASSERT_TRUE(Recorder().particlePositions.empty());
  Move({0.5f + c.length, 0, 0});
  Step(1);  // from the bar's start towards its end, which is not sampled yet
  const auto& samples = Recorder().particlePositions;
  ASSERT_EQ(samples.size(), c.samples);
  const float spacing = c.length / static_cast<float>(c.samples);
  EXPECT_LE(spacing, c.radius);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_NEAR(samples[i].x, 0.5f + spacing * static_cast<float>(i), 1e-4f) << "sample " << i;
    EXPECT_EQ(samples[i].y, 0.0f);
    EXPECT_EQ(samples[i].z, 0.0f);
  }
  // Links without a joint are cut all the same, with no joint to drop.
  EXPECT_EQ(Recorder().Count("hinge"), 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, CutterSweepTest,
                         ::testing::Values(SweepCase{"ShortDragTenSamples", 0.2f, 1.0f, 10},
                                           SweepCase{"OneUnitAtRadiusFiveHundredths", 0.05f, 1.01f, 21},
                                           SweepCase{"FastFlick", 0.12f, 3.9f, 33}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseCutterTest, ThePressFrameSamplesTheTenAtThePressPoint) {
  LoadObjects(Cutter(0.02f) + ", " + Probe(0, 0, 0));
  Step(1);
  Press({0, 0, 0});
  Step(1);
  EXPECT_THAT(Recorder().particlePositions, ::testing::Each(::testing::Eq(Vector3(0, 0, 0))));
  EXPECT_EQ(Recorder().particlePositions.size(), 10u);
}

TEST_F(MouseCutterTest, TheReleaseFrameSamplesOnToTheReleasePoint) {
  struct Case {
    const char* name;
    float heldTo, releasedAt, linkAt;
  };
  // The link shows up after the last held frame, so only the frame of the release can meet it.
  for (const Case& c : {Case{"released where the last move ended", 1, 1, 1}, Case{"released farther on", 1, 3, 2},
                        Case{"released on the link", 1, 3, 3}}) {
    LoadObjects(Cutter(0.05f));
    Step(1);
    Press({0, 0, 0});
    Step(1);
    Move({c.heldTo, 0, 0});
    Step(1);
    SceneObject* link = engine->CreateObject("Late link");
    link->SetLayer(8);
    link->GetTransform().SetPosition({c.linkAt, 0, 0});
    link->AddComponent<CircleCollider>()->SetRadius(0.01f);
    link->AddComponent<Link>();
    Release({c.releasedAt, 0, 0});
    Step(1);
    EXPECT_EQ(Find("Late link"), nullptr) << c.name;
  }
}

TEST_F(MouseCutterTest, APressAndReleaseInOneFrameIsATapThere) {
  LoadObjects(Cutter() + ", " + RopeJson("Rope", 0, 4, 12) + ", " + WeightJson("weight", 0, 1.1f));
  Step(2);
  Rope& rope = *Find("Rope")->GetComponent<Rope>();
  Vector3 at = rope.ConnectedLinks()[5]->GetTransform().Position();
  // One poll of the window's events brings both.
  Press(at);
  Release(at);
  Step(1);
  EXPECT_GE(Recorder().Count("hinge"), 1);
  EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty());
  EXPECT_FALSE(Trail().Emitting());
}

TEST_F(MouseCutterTest, TheTrailStartsOnTheFourthHeldFrameAndFollowsThePointerBefore) {
  LoadObjects(Cutter());
  Step(1);
  Press({-1, 2, 0});
  for (int frame = 1; frame <= 3; ++frame) {
    Move({-1 + 0.3f * static_cast<float>(frame), 2, 0});
    Step(1);
    EXPECT_FALSE(Trail().Emitting()) << "held frame " << frame;
    Vector3 at = Trail().GetTransform().Position();
    EXPECT_NEAR(at.x, -1 + 0.3f * static_cast<float>(frame), 1e-4f);
    EXPECT_EQ(at.z, -1.0f);
  }
  Release({0, 2, 0});
  Step(1);
  EXPECT_FALSE(Trail().Emitting());

  Press({0, 0, 0});
  Step(3);
  EXPECT_FALSE(Trail().Emitting());
  Step(1);
  EXPECT_TRUE(Trail().Emitting());
  Release({0, 0, 0});
  Step(1);
  EXPECT_FALSE(Trail().Emitting());
}

TEST_F(MouseCutterTest, ACutRopeFadesOutOverASecondFromASecondAfterTheCut) {
  LoadObjects(Cutter() + ", " + RopeJson("Rope", 0, 4, 12) + ", " + WeightJson("weight", 0, 1.1f));
  Step(2);
  Rope& rope = *Find("Rope")->GetComponent<Rope>();
  const Vector3 at = rope.ConnectedLinks()[5]->GetTransform().Position();
  Press(at);
  Step(1);
  Release(at);
  auto alpha = [&] { return rope.LineRenderers()[0]->DrawMaterial()->GetColor().a; };
  Step(56);  // 0.95 s after the cut
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  Step(33);  // 1.5 s: half way through the fade
  EXPECT_GT(alpha(), 0.1f);
  EXPECT_LT(alpha(), 0.9f);
  Step(40);  // 2.15 s: gone
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(MouseCutterTest, OneCutDropsTheJointThenHidesTheTutorialThenBurstsAndGoes) {
  LoadObjects(Cutter() + ", " + RopeJson("Rope", 0, 4, 12) + ", " + WeightJson("weight", 0, 1.1f));
  Step(2);
  Rope& rope = *Find("Rope")->GetComponent<Rope>();
  Vector3 at = rope.ConnectedLinks()[5]->GetTransform().Position();

  Press(at);
  Step(1);
  // Ten samples meet the link before it goes at the end of the frame; only the first
  // cut of the level hides the tutorial.
  std::vector<std::string> expected = {"hinge", "tutorial", "particle"};
  for (int i = 1; i < 10; ++i) expected.insert(expected.end(), {"hinge", "particle"});
  EXPECT_EQ(Recorder().heard, expected);
  EXPECT_EQ(Recorder().ropeCuts, 10) << "each cut is told to the flow, which gives the player a pulse";
  // One link, met by every sample, and gone at the end of the frame.
  ASSERT_EQ(Recorder().cutLinks.size(), 10u);
  for (const auto& cut : Recorder().cutLinks) EXPECT_EQ(cut.Raw(), Recorder().cutLinks.front().Raw());
  EXPECT_FALSE(Recorder().cutLinks.front());
  EXPECT_EQ(std::count_if(rope.ConnectedLinks().begin(), rope.ConnectedLinks().end(), [](const auto& l) { return !l; }),
            1);
  EXPECT_TRUE(Find("weight")->GetComponents<DistanceJoint>().empty());
  Release(at);
  Step(1);

  Recorder().heard.clear();
  Press(rope.ConnectedLinks()[2]->GetTransform().Position());
  Step(1);
  EXPECT_EQ(Recorder().heard.front(), "hinge");
  EXPECT_EQ(Recorder().Count("tutorial"), 0);
}

TEST_F(MouseCutterTest, APressThatBeginsOnAnOpenPanelOrButtonCutsNothingUntilTheNextPress) {
  // A button, and the background of an open panel (an image that catches hits).
  for (const char* element : {R"({"type": "Image"}, {"type": "Button"})", R"({"type": "Image"})"}) {
    SCOPED_TRACE(element);
    MakeEngine();
    LoadObjects(Cutter() + ", " + RopeJson("Rope", 0, 4, 12) + ", " + WeightJson("weight", 0, 1.1f) +
                R"(, {"name": "ui", "components": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
        {"name": "button", "components": [
          {"type": "UiRect", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0.5, 0.5], "_size": [120, 120]}},
          )" + element +
                "]}]}");
    Step(2);
    Rope& rope = *Find("Rope")->GetComponent<Rope>();
    Vector3 at = rope.ConnectedLinks()[5]->GetTransform().Position();
    // The element, 120 px square, sits centred on the link.
    Find("button")->GetComponent<UiRect>()->SetAnchoredPosition(ScreenOf(at));
    Step(1);

    Press(at);
    Step(1);
    Move(at + Vector3(0.3f, 0, 0));
    Step(1);
    EXPECT_EQ(Recorder().Count("hinge"), 0) << "the press belongs to the interface";
    Release(at);
    Step(1);

    // A swipe that begins beside it and crosses the link under it still cuts.
    Press(at + Vector3(-2.5f, 0, 0));
    Step(1);
    Move(at);
    Step(1);
    Move(at + Vector3(1, 0, 0));
    Step(1);
    EXPECT_GE(Recorder().Count("hinge"), 1);
  }
}

struct CoverCase {
  const char* name;
  std::string cover;  // what lies over the link under the finger
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class CutThroughCoverTest : public MouseCutterTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CutThroughCoverTest, ALinkUnderATriggerZoneOrTheWeightIsStillCut) {
  // The cover comes first in the scene, so a cast that reported it would report it first.
  LoadObjects(GetParam().cover + ", " + Cutter(0.05f) + ", " + RopeJson("Rope", 0, 4, 12) + ", " +
              WeightJson("weight", 0, 1.1f));
  Step(2);
  Rope& rope = *Find("Rope")->GetComponent<Rope>();
  // The last link lies inside the weight; the others inside the cover zones.
  Vector3 at = rope.ConnectedLinks()[GetParam().name == std::string("Weight") ? 11 : 8]->GetTransform().Position();
  const size_t joints = Find("weight")->GetComponents<DistanceJoint>().size();
  Press(at);
  Step(1);
  EXPECT_GE(Recorder().Count("hinge"), 1);
  EXPECT_EQ(Find("weight")->GetComponents<DistanceJoint>().size(), joints - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CutThroughCoverTest,
    ::testing::Values(CoverCase{"Fan", R"({"template": "assets/templates/ventilator.json", "position": [0, 2]})"},
                      CoverCase{"DeathZone", R"({"template": "assets/templates/death_zone.json", "position": [0, 2]})"},
                      CoverCase{"TriggerRope", R"({"template": "assets/templates/rope_on_trigger.json",
                                                    "position": [0, 2], "overrides": {"RopeOnTrigger": {"_linksCount": 3}}})"},
                      CoverCase{"Weight", R"({"template": "assets/templates/weight_other.json", "position": [3, 3]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseCutterTest, ACutParticleBurstsFiveAtTheSample) {
  LoadObjects(R"({"template": "assets/templates/cut_particle.json"})");
  Step(1);
  TriggerCutParticle signal;
  signal.Pos = {1.5f, -2, 0};
  MonoDI::Instance(*engine)->Signal().Fire(signal);
  auto* emitter = Find("Cut particle")->GetComponent<ParticleEmitter>();
  EXPECT_EQ(emitter->GetTransform().Position(), signal.Pos);
  EXPECT_EQ(emitter->ParticleCount(), 5);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(MouseCutterTest, ACutSparksOncePerPlaceAFrameAndItsRingFlashesOut) {
  LoadObjects(R"({"template": "assets/templates/cut_particle.json"})");
  Step(1);
  auto* spark = Find("Spark")->GetComponent<ParticleEmitter>();
  auto* ring = Find("Flash")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(ring->DrawMaterial()->GetColor().a, 0.0f) << "no ring before a cut";
  TriggerCutParticle signal;
  signal.Pos = {1, 1, 0};
  SignalBus& bus = MonoDI::Instance(*engine)->Signal();
  // Several samples of one frame on one link, then a cut elsewhere in the same frame.
  bus.Fire(signal);
  bus.Fire(signal);
  const int once = spark->ParticleCount();
  EXPECT_GT(once, 0);
  signal.Pos = {-2, 1, 0};
  bus.Fire(signal);
  EXPECT_EQ(spark->ParticleCount(), 2 * once);
  EXPECT_EQ(ring->GetTransform().Position().x, -2.0f);
  EXPECT_EQ(ring->DrawMaterial()->GetColor().a, 1.0f);
  Step(15);
  EXPECT_NEAR(ring->DrawMaterial()->GetColor().a, 0.0f, 1e-4f) << "faded within a quarter second";
  EXPECT_EQ(Find("Cut particle")->GetComponent<ParticleEmitter>()->ParticleCount(), 15) << "five a sample, as before";
}

TEST_F(MouseCutterTest, TheTutorialFadesItsSpritesOverHalfASecondAndStays) {
  LoadObjects(R"({"template": "assets/templates/tutorial_hand.json"})");
  Step(1);
  auto sprites = Find("Tutorial hand")->GetComponentsInChildren<SpriteRenderer>();
  ASSERT_FALSE(sprites.empty());
  std::vector<Color> before;
  for (auto* sprite : sprites) before.push_back(sprite->GetColor());

  MonoDI::Instance(*engine)->Signal().Fire(RemoveTutorial{});
  Step(15);  // a quarter of a second: on its way
  EXPECT_GT(sprites[0]->GetColor().a, 0.0f);
  EXPECT_LT(sprites[0]->GetColor().a, before[0].a);
  Step(20);
  for (size_t i = 0; i < sprites.size(); ++i) {
    Color c = sprites[i]->GetColor();
    EXPECT_FLOAT_EQ(c.a, 0.0f);
    EXPECT_FLOAT_EQ(sprites[i]->OutlineColor().a, 0.0f) << "no outline stays behind";
    EXPECT_FLOAT_EQ(c.r, before[i].r);
    EXPECT_TRUE(sprites[i]->GetObject().ActiveInHierarchy());
  }
}

TEST_F(MouseCutterTest, TheTutorialHandGivesWayToAHintsGhostAtOnce) {
  LoadObjects(R"({"template": "assets/templates/tutorial_hand.json"})");
  Step(1);
  ASSERT_TRUE(Find("Tutorial hand")->ActiveInHierarchy());
  MonoDI::Instance(*engine)->Signal().Fire(HintGhostShown{});
  EXPECT_FALSE(Find("Tutorial hand")->ActiveInHierarchy());
}

}  // namespace
}  // namespace rf::test
