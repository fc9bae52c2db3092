#include <vector>

#include <gtest/gtest.h>

#include "samples_fixture.h"

namespace rf::test {
namespace {

class PoolSampleTest : public SamplesFixture {
 protected:
  void SetUp() override {
    SamplesFixture::SetUp();
    LoadSample("pool");
  }
  // Press and release space; the release is seen in the frame after.
  void TapSpace() {
    engine->GetInput().KeyDown("space");
    Step();
    engine->GetInput().KeyUp("space");
    Step();
  }
  // Every copy the controller made, active or waiting in the pool, in creation order.
  std::vector<PoolObjectMono*> Copies() const {
    std::vector<PoolObjectMono*> out;
    for (SceneObject* root : engine->SceneRoots()) {
      if (auto* pooled = root->GetComponent<PoolObjectMono>()) out.push_back(pooled);
    }
    return out;
  }
  static bool Active(PoolObjectMono* o) { return o->GetObject().ActiveSelf(); }
};

TEST_F(PoolSampleTest, TwoPressesMakeTwoObjectsThatComeBackAndAreReusedOldestFirst) {
  TapSpace();
  Step(30);  // half a second later
  TapSpace();
  auto copies = Copies();
  ASSERT_EQ(copies.size(), 2u);
  PoolObjectMono* first = copies[0];
  PoolObjectMono* second = copies[1];
  EXPECT_TRUE(Active(first));
  EXPECT_TRUE(Active(second));

  Step(100);  // past 2 seconds after the first press, not yet after the second
  EXPECT_FALSE(Active(first));
  EXPECT_TRUE(Active(second));
  Step(40);
  EXPECT_FALSE(Active(second));
  EXPECT_EQ(Pool<PoolObjectMono>::Count(), 2u);

  TapSpace();
  EXPECT_TRUE(Active(first));  // the one that has waited longest
  EXPECT_FALSE(Active(second));
  TapSpace();
  EXPECT_TRUE(Active(second));
  EXPECT_EQ(Copies().size(), 2u);  // nothing new was made
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PoolSampleTest, OnlyAReleaseTakesAnObject) {
  engine->GetInput().KeyDown("space");
  Step(20);  // held: nothing yet
  EXPECT_TRUE(Copies().empty());
  engine->GetInput().KeyUp("space");
  Step();
  EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(PoolSampleTest, LeavingTheSceneEmptiesTheProgramWidePool) {
  TapSpace();
  Step(130);
  ASSERT_EQ(Pool<PoolObjectMono>::Count(), 1u);
  engine->LoadScenePathNow("assets/samples/signals.json");
  Step();
  EXPECT_EQ(Pool<PoolObjectMono>::Count(), 0u);
  // Back in the pool scene a press makes a fresh object instead of waking a dead one.
  engine->LoadScenePathNow("assets/samples/pool.json");
  Step();
  TapSpace();
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(Active(Copies()[0]));
}

}  // namespace
}  // namespace rf::test
