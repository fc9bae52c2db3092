/*
 * Tests how renderers share materials, change them and load them from level files. A renderer
 * draws with its shared material until GetMaterial or a colour tween gives it an instance of its
 * own, and setting a shared material again discards that instance. The tests watch both sides
 * through DrawMaterial and the shared pointer. The remaining ones cover property defaults, the
 * forms a level may write a material in, the errors for bad ones, and the tint on drawn vertices.
 */
#include <gtest/gtest.h>

#include "kernel/level_error.h"
#include "kernel/render/line_renderer.h"
#include "kernel/render/material.h"
#include "kernel/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class RenderMaterialTest : public test::EngineFixture {
 protected:
  LineRenderer& MakeLine(MaterialRef material) {
    auto* line = engine->CreateObject("Line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(std::move(material));
    return *line;
  }
};

TEST_F(RenderMaterialTest, ARenderersOwnChangesLeaveTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>(Color{0.8f, 0.6f, 0.4f, 1});
  LineRenderer& a = MakeLine(shared);
  LineRenderer& b = MakeLine(shared);
  // This first call makes the instance, starting from the shared material; the later calls return
  // the same one, so the colour and the float end up together.
  a.GetMaterial().SetColor({1, 1, 1, 0});
  a.GetMaterial().SetFloat("_Power", 2);
  EXPECT_TRUE(a.HasMaterialInstance());
  EXPECT_EQ(a.DrawMaterial()->GetColor(), (Color{1, 1, 1, 0}));
  EXPECT_EQ(shared->GetColor(), (Color{0.8f, 0.6f, 0.4f, 1}));
  EXPECT_FALSE(shared->HasFloat("_Power"));
  EXPECT_FALSE(b.HasMaterialInstance());
  // Comparing addresses shows that b still draws with the shared object itself and not with an
  // equal copy.
  EXPECT_EQ(b.DrawMaterial(), shared.get());
  EXPECT_EQ(&a.GetMaterial(), &a.GetMaterial()) << "one instance per renderer";
}

TEST_F(RenderMaterialTest, AFadeOfTheInstanceRunsToItsEndAndTheSharedStaysOpaque) {
  auto shared = std::make_shared<Material>(Color{0.8f, 0.6f, 0.4f, 1});
  LineRenderer& a = MakeLine(shared);
  LineRenderer& b = MakeLine(shared);
  bool done = false;
  // The callback writes to a local variable, so the tween must finish before the test returns.
  a.TweenMaterialColor({1, 1, 1, 0}, 1.0f).OnComplete([&] { done = true; });
  Step(30);
  float half = a.DrawMaterial()->GetColor().a;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 1);
  // With the 30 steps before, this makes 61 frames of a sixtieth of a second, one more than the
  // fade needs, so rounding in the summed time cannot leave it unfinished.
  Step(31);
  EXPECT_TRUE(done);
  EXPECT_EQ(a.DrawMaterial()->GetColor(), (Color{1, 1, 1, 0}));
  EXPECT_EQ(b.DrawMaterial()->GetColor().a, 1);
  EXPECT_EQ(shared->GetColor().a, 1);
}

TEST_F(RenderMaterialTest, ANewSharedMaterialDropsTheInstance) {
  LineRenderer& a = MakeLine(std::make_shared<Material>());
  a.GetMaterial().SetColor({1, 0, 0, 1});
  auto other = std::make_shared<Material>(Color{0, 1, 0, 1});
  a.SetSharedMaterial(other);
  EXPECT_FALSE(a.HasMaterialInstance());
  EXPECT_EQ(a.DrawMaterial()->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(RenderMaterialTest, PropertiesKeywordsAndQueue) {
  Material m;
  // Properties that were never set read as zero instead of failing.
  EXPECT_EQ(m.GetFloat("_Mode"), 0);
  EXPECT_EQ(m.GetInt("_ZWrite"), 0);
  EXPECT_EQ(m.GetVector("_Center"), glm::vec4(0));
  m.SetFloat("_Mode", 2);
  m.SetInt("_SrcBlend", 5);
  m.SetVector("_Center", {1, 2, 3, 0});
  m.EnableKeyword("_ALPHABLEND_ON");
  // Enabling a keyword twice keeps one entry, and disabling one that was never enabled does
  // nothing.
  m.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_EQ(m.GetFloat("_Mode"), 2);
  EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
  EXPECT_EQ(m.GetVector("_Center"), glm::vec4(1, 2, 3, 0));
  EXPECT_EQ(m.Keywords().size(), 1u);
  m.DisableKeyword("_ALPHABLEND_ON");
  m.DisableKeyword("_ALPHATEST_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
  // A queue of -1 means none was chosen, and the effective queue then falls back to the default.
  EXPECT_EQ(m.RenderQueue(), -1);
  EXPECT_EQ(m.EffectiveRenderQueue(), Material::kDefaultQueue);
  m.SetRenderQueue(2450);
  EXPECT_EQ(m.EffectiveRenderQueue(), 2450);
}

TEST_F(RenderMaterialTest, LevelFilesGiveMaterialsInlineOrByFile) {
  WriteFile("assets/materials/rope.json",
            R"({"color": "#C8A26B", "renderQueue": 3000, "keywords": ["_ALPHABLEND_ON"]})");
  MakeEngine();
  EngineOptions options;
  // Both roots point at the test's own directory, so the relative material path in the level finds
  // the file written above.
  options.dataDir = dataDir.string();
  options.assetsRoot = dataDir.string();
  engine = std::make_unique<Engine>(options);
  // The three objects show the accepted forms: a bare path, an object naming the file under
  // "material", and the properties written in place.
  LoadJson(R"({"objects": [
    {"id": "a", "components": [{"type": "LineRenderer", "fields": {"_material": "assets/materials/rope.json"}}]},
    {"id": "b", "components": [{"type": "SpriteRenderer", "fields": {"_material": {"material": "assets/materials/rope.json"}}}]},
    {"id": "c", "components": [{"type": "SpriteRenderer", "fields": {"_material": {"color": [1, 0, 0, 0.5], "floats": {"_Power": 3}}}}]}
  ]})");
  auto lines = engine->FindActive<LineRenderer>();
  auto sprites = engine->FindActive<SpriteRenderer>();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(sprites.size(), 2u);
  const Material* rope = lines[0]->SharedMaterial().get();
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->GetColor(), Color::FromHex("#C8A26B"));
  EXPECT_EQ(rope->RenderQueue(), 3000);
  EXPECT_TRUE(rope->IsKeywordEnabled("_ALPHABLEND_ON"));
  // The checks rely on FindActive listing the sprites in level order, b before c.
  EXPECT_EQ(sprites[0]->SharedMaterial()->GetColor(), Color::FromHex("#C8A26B"));
  EXPECT_EQ(sprites[1]->SharedMaterial()->GetColor(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(sprites[1]->SharedMaterial()->GetFloat("_Power"), 3);
}

TEST_F(RenderMaterialTest, BadMaterialsNameTheFileAndTheField) {
  struct Case {
    const char* field;
    const char* message;
  };
  for (const Case& c :
       {Case{R"("assets/materials/missing.json")", "missing.json"},
        Case{R"({"colour": "#FFFFFF"})", "unknown material key \"colour\""}, Case{R"({"color": "white"})", "#RRGGBB"},
        Case{R"({"floats": {"_Power": "high"}})", "_Power"}, Case{R"(12)", "a material is an object"}}) {
    // The field is pasted in as raw JSON, so each case has to be a complete JSON value, quotes
    // included.
    std::string json =
        std::string(R"({"objects": [{"id": "a", "components": [{"type": "SpriteRenderer", "fields": {"_material": )") +
        c.field + "}}]}]}";
    try {
      LoadJson(json, "level-7.json");
      ADD_FAILURE() << "loaded " << c.field;
    } catch (const LevelError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("level-7.json"), std::string::npos) << what;
      EXPECT_NE(what.find("_material"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST_F(RenderMaterialTest, TheMaterialColourTintsTheSprite) {
  auto* sprite = engine->CreateObject("S")->AddComponent<SpriteRenderer>();
  sprite->SetColor({1, 0.5f, 1, 1});
  // No shared material was set, yet GetMaterial still gives one to change.
  sprite->GetMaterial().SetColor({0.5f, 1, 1, 0.5f});
  DrawList list;
  DrawContext ctx{list, Affine2(1.0f), 0};
  // Drawing straight into a list needs neither camera nor renderer.
  sprite->Draw(ctx);
  ASSERT_FALSE(list.vertices.empty());
  // The colours multiply channel by channel: 1 * 0.5, 0.5 * 1, 1 * 1 and 1 * 0.5.
  EXPECT_EQ(list.vertices[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace rf
