/*
 * Feeds keys into the injection sample and checks the result at both ends: the positions of the
 * scene's objects and the flags InputSystem exposes. Each test gets a freshly loaded scene that
 * has already run one frame. A key change shows only after Step has run a frame.
 */
#include <gtest/gtest.h>

#include "samples/injection/input_system.h"
#include "samples_fixture.h"

namespace rf::test {
namespace {

class InjectionSampleTest : public SamplesFixture {
 protected:
  void SetUp() override {
    SamplesFixture::SetUp();
    LoadSample("injection");
  }
  // Named looks only at the scene's roots and returns null for other names, so name must be that
  // of a root object.
  Vector3 At(const std::string& name) const { return Named(name)->GetTransform().Position(); }
};

TEST_F(InjectionSampleTest, TheSceneLoadsCleanlyAndGetBodyNamesItsObject) {
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Body Holder"));
}

TEST_F(InjectionSampleTest, HeldKeysMoveBothPlayersOneUnitPerSecond) {
  struct Case {
    std::initializer_list<const char*> keys;
    Vector3 direction;
  };
  const Case cases[] = {
      {{"w"}, {0, 1, 0}},      {{"s"}, {0, -1, 0}},     {{"a"}, {-1, 0, 0}}, {{"d"}, {1, 0, 0}},
      {{"w", "d"}, {1, 1, 0}}, {{"w", "s"}, {0, 0, 0}}, {{"q"}, {0, 0, 0}},  // not one of the four
  };
  for (const Case& c : cases) {
    // Positions carry over from case to case, so each move is measured from where the last one
    // ended.
    const Vector3 player = At("Player"), controlled = At("Controlled");
    HoldKeys(c.keys, 60);
    // Sixty frames held, read from the frame after the press to the one after the release.
    const Vector3 moved = c.direction * (60 * kFrame);
    for (auto [name, start] : {std::pair{"Player", player}, std::pair{"Controlled", controlled}}) {
      const Vector3 delta = At(name) - start;
      EXPECT_NEAR(delta.x, moved.x, 1e-4f) << name << " " << *c.keys.begin();
      EXPECT_NEAR(delta.y, moved.y, 1e-4f) << name << " " << *c.keys.begin();
    }
  }
  EXPECT_EQ(At("Player Mover"), Vector3(0, 0, 0));  // the mover moves the single, not itself
}

TEST_F(InjectionSampleTest, TheInputDataMirrorsTheKeysThisFrame) {
  auto* system = engine->FindFirstActive<InputSystem>();
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->GetInputData(), nullptr);
  engine->GetInput().KeyDown("s");
  engine->GetInput().KeyDown("a");
  Step();
  const InputData& data = *system->GetInputData();
  EXPECT_FALSE(data.IsUp());
  EXPECT_TRUE(data.IsDown());
  EXPECT_FALSE(data.IsRight());
  EXPECT_TRUE(data.IsLeft());
  engine->GetInput().KeyUp("s");
  Step();
  // Fetched again instead of read through data, so the check holds even if the system replaces its
  // data object.
  EXPECT_FALSE(system->GetInputData()->IsDown());
}

}  // namespace
}  // namespace rf::test
