/*
 * Covers the helpers that change how things are drawn: material and sprite alpha, blend modes, the
 * camera visibility test and the two round mesh components. The material tests need no engine and
 * read back the properties, keywords and queue that a call leaves behind. The renderer tests share
 * a fixture with an orthographic camera, and the round mesh tests step the engine because those
 * components feed their materials once per frame.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/material.h"
#include "kernel/render/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "util/material_extension_methods.h"
#include "util/renderer_extension_methods.h"
#include "util/round_mesh.h"
#include "util/round_mesh_v2.h"
#include "util/shader_extension_methods.h"

namespace rf::test {
namespace {

using ShaderExtensionMethods::BlendMode;
using ShaderExtensionMethods::ChangeRenderMode;

TEST(MaterialExtensionMethodsTest, SetAlphaFloorsAtZeroOnly) {
  struct Case {
    float alpha, expected;
  };
  // Only the lower end is limited: -0.5 becomes 0, while 1.5 is stored as it is. The other three
  // channels must come through unchanged.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{-0.5f, 0}, Case{1.5f, 1.5f}}) {
    Material material(Color{0.2f, 0.4f, 0.6f, 1});
    MaterialExtensionMethods::SetAlpha(material, c.alpha);
    EXPECT_EQ(material.GetColor(), (Color{0.2f, 0.4f, 0.6f, c.expected})) << c.alpha;
  }
}

// The full material state one blend mode must leave behind. ExpectMode compares each field, so a
// new property written by ChangeRenderMode needs a field here and a check there.
struct ModeRow {
  BlendMode mode;
  float modeValue;
  int src, dst, zWrite;
  bool alphaTest, alphaBlend, premultiply;
  int queue;
};

void ExpectMode(const Material& m, const ModeRow& row) {
  EXPECT_EQ(m.GetFloat("_Mode"), row.modeValue);
  EXPECT_EQ(m.GetInt("_SrcBlend"), row.src);
  EXPECT_EQ(m.GetInt("_DstBlend"), row.dst);
  EXPECT_EQ(m.GetInt("_ZWrite"), row.zWrite);
  EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), row.alphaTest);
  EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), row.alphaBlend);
  EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
  EXPECT_EQ(m.RenderQueue(), row.queue);
}

TEST(ShaderExtensionMethodsTest, EachBlendModeSetsItsRowFromAnyStartingMode) {
  const ModeRow rows[] = {
      {BlendMode::Opaque, 0, 1, 0, 1, false, false, false, -1},
      {BlendMode::Cutout, 1, 1, 0, 1, true, false, false, 2450},
      {BlendMode::Fade, 2, 5, 10, 0, false, true, false, 3000},
      {BlendMode::Transparent, 3, 1, 10, 0, false, false, true, 3000},
  };
  // Every mode after every other: the keywords of the one before never linger.
  for (const ModeRow& before : rows) {
    for (const ModeRow& row : rows) {
      // The trace packs both modes into one number: Cutout (1) followed by Fade (2) shows as 12.
      SCOPED_TRACE(static_cast<int>(before.mode) * 10 + static_cast<int>(row.mode));
      Material m;
      ChangeRenderMode(m, before.mode);
      ChangeRenderMode(m, row.mode);
      ExpectMode(m, row);
    }
  }
  // Fade then Opaque: all three keywords off, depth writes on, the shader's own queue.
  Material m;
  ChangeRenderMode(m, BlendMode::Fade);
  ChangeRenderMode(m, BlendMode::Opaque);
  EXPECT_TRUE(m.Keywords().empty());
  // Opaque stores a queue of -1, which stands for no override, so the effective queue falls back
  // to the default.
  EXPECT_EQ(m.EffectiveRenderQueue(), Material::kDefaultQueue);
}

TEST(ShaderExtensionMethodsTest, AnUnknownModeChangesNothing) {
  for (int value : {4, -1, 99}) {
    Material m;
    ChangeRenderMode(m, BlendMode::Cutout);
    // Cutout leaves this keyword off, so it is switched on by hand. If an unknown mode cleared the
    // keywords before it was rejected, the checks below would catch it.
    m.EnableKeyword("_ALPHABLEND_ON");
    ChangeRenderMode(m, static_cast<BlendMode>(value));
    EXPECT_EQ(m.GetFloat("_Mode"), 1) << value;
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHATEST_ON")) << value;
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON")) << value;
    EXPECT_EQ(m.RenderQueue(), 2450) << value;
  }
  // A fresh material shows that the properties are not even created, which the Cutout case cannot
  // tell because they already exist there.
  Material untouched;
  ChangeRenderMode(untouched, static_cast<BlendMode>(4));
  EXPECT_FALSE(untouched.HasFloat("_Mode"));
  EXPECT_FALSE(untouched.HasInt("_SrcBlend"));
}

class RendererHelpersTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the lines below already use the engine.
    EngineFixture::SetUp();
    SceneObject* o = engine->CreateObject("camera");
    o->GetTransform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    // The size is half the height, so the view reaches 8 units up and down and 4.5 to each side of
    // the camera.
    camera->SetOrthographicSize(8);  // 9 x 16 world units
  }
  SpriteRenderer* Sprite(Vector3 at, Vector2 size) {
    SceneObject* o = engine->CreateObject("sprite");
    o->GetTransform().SetPosition(at);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetSize(size);
    return sprite;
  }
  Camera* camera = nullptr;
};

TEST_F(RendererHelpersTest, SpriteAlphaIsSetUnclamped) {
  SpriteRenderer* sprite = Sprite({0, 0, 0}, {1, 1});
  sprite->SetColor({0.5f, 0.5f, 0.5f, 1});
  // Unlike the material version, the sprite version has no floor: -2 is stored as -2.
  for (float alpha : {0.3f, -2.0f, 4.0f}) {
    RendererExtensionMethods::SetAlpha(*sprite, alpha);
    EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, alpha}));
  }
}

TEST_F(RendererHelpersTest, VisibleWhenTheBoundsAreInsideOrAcrossTheView) {
  struct Case {
    const char* name;
    Vector3 at;
    Vector2 size;
    bool visible;
  };
  // Positions are sprite centres, so half the size decides the result. At x = 4.8 a unit sprite
  // starts at 4.3, inside the edge at 4.5; at 5.1 it starts at 4.6 and is out. Likewise y = 8.6
  // starts at 8.1, above the top at 8, while y = -8.4 reaches up to -7.9.
  const Case cases[] = {
      {"in the middle", {0, 0, 0}, {1, 1}, true},           {"across the right edge", {4.8f, 0, 0}, {1, 1}, true},
      {"past the right edge", {5.1f, 0, 0}, {1, 1}, false}, {"past the top", {0, 8.6f, 0}, {1, 1}, false},
      {"across the bottom", {0, -8.4f, 0}, {1, 1}, true},   {"wider than the view", {0, 0, 0}, {40, 1}, true},
      {"far in front", {0, 0, 500}, {1, 1}, true},
  };
  for (const Case& c : cases) {
    SpriteRenderer* sprite = Sprite(c.at, c.size);
    EXPECT_EQ(RendererExtensionMethods::IsVisibleFrom(*sprite, *camera), c.visible) << c.name;
    // The object is removed and the frame finished, so sprites do not pile up from case to case.
    engine->Destroy(&sprite->GetObject());
    Step();
  }
  // The view follows the camera.
  SpriteRenderer* sprite = Sprite({20, 0, 0}, {1, 1});
  EXPECT_FALSE(RendererExtensionMethods::IsVisibleFrom(*sprite, *camera));
  // With the camera at x = 19 the view spans 14.5 to 23.5, which holds the sprite from 19.5 to
  // 20.5.
  camera->GetTransform().SetPosition({19, 0, -10});
  EXPECT_TRUE(RendererExtensionMethods::IsVisibleFrom(*sprite, *camera));
}

class RoundMeshTest : public EngineFixture {};

// The moved and turned parent makes local and world positions differ: the centre's world z is 5,
// but the material must receive the local 3.
TEST_F(RoundMeshTest, FeedsTheLocalCentreUnderAMovedParent) {
  SceneObject* parent = engine->CreateObject("parent");
  parent->GetTransform().SetPosition({10, -4, 2});
  parent->GetTransform().SetRotation(RotationZ(30));
  SceneObject* center = engine->CreateObject("center", parent);
  center->GetTransform().SetLocalPosition({1, 2, 3});

  auto material = std::make_shared<Material>();
  SceneObject* o = engine->CreateObject("round");
  auto* mesh = o->AddComponent<RoundMesh>();
  mesh->Center = &center->GetTransform();
  mesh->Material = material;
  mesh->Power = 2.5f;
  mesh->Direction = {0, 1, -1};
  auto* v2 = o->AddComponent<RoundMeshV2>();
  // Each component gets its own material. Both write _Center and _Power, so with a shared one the
  // powers 2.5 and 3 would overwrite each other, and the missing _Direction could not be checked.
  auto material2 = std::make_shared<Material>();
  v2->Center = &center->GetTransform();
  v2->Material = material2;
  v2->Power = 3;
  v2->Offset = -0.5f;
  Step();

  EXPECT_EQ(material->GetVector("_Center"), glm::vec4(1, 2, 3, 0));
  EXPECT_EQ(material->GetVector("_Direction"), glm::vec4(0, 1, -1, 0));
  EXPECT_EQ(material->GetFloat("_Power"), 2.5f);
  EXPECT_EQ(material2->GetVector("_Center"), glm::vec4(1, 2, 3, 0));
  EXPECT_EQ(material2->GetFloat("_Power"), 3);
  EXPECT_EQ(material2->GetFloat("_Offset"), -0.5f);
  EXPECT_FALSE(material2->HasVector("_Direction"));

  // Every frame: a moved centre shows in the next one.
  center->GetTransform().SetLocalPosition({-1, 0, 0});
  Step();
  EXPECT_EQ(material->GetVector("_Center"), glm::vec4(-1, 0, 0, 0));
  EXPECT_EQ(material2->GetVector("_Center"), glm::vec4(-1, 0, 0, 0));
}

TEST_F(RoundMeshTest, AMissingMaterialIsReportedOnceAndFeedsNothing) {
  SceneObject* o = engine->CreateObject("round");
  auto* mesh = o->AddComponent<RoundMesh>();
  // Center is set so that the material is the only thing lacking.
  mesh->Center = &o->GetTransform();
  // Three frames must still give one error, so the component has to remember that it has reported.
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "RoundMesh on \"round\" has no Material"));
}

}  // namespace
}  // namespace rf::test
