/*
 * Checks two pools that hold raw pointers to objects owned elsewhere: Pool, with one queue per
 * type, and PoolWithSO, with one queue per key object. Tests put objects in, take them out and
 * compare the results with the order of the enter and exit hooks, which Bullet appends to the
 * shared calls list. The two differ in how they use a factory: Pool returns what the factory
 * returns, while PoolWithSO runs the factory for its effect and then takes from the key's queue.
 * Pool contents outlive a single test, so the fixture empties them before and after.
 */
#include "core/pool.h"

#include <memory>
#include <string>
#include <vector>

#include "core/pool_with_so.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Hook calls in the order they happened; tests clear it between steps so that an expected list
// covers just the last step.
std::vector<std::string> calls;

struct Bullet : IPoolObject {
  explicit Bullet(std::string n) : name(std::move(n)) {}
  std::string name;
  void OnEnterPool() override { calls.push_back(name + ":enter"); }
  void OnExitPool() override { calls.push_back(name + ":exit"); }
};

// Adds nothing to Bullet but a distinct type, which is enough to select a different Pool.
struct Shell : Bullet {
  using Bullet::Bullet;
};

// A pooled scene component, which may be destroyed while it waits.
class PooledSprite : public Behaviour, public IPoolObject {
  RF_CLASS(PooledSprite, Behaviour)

 public:
  std::string name;
  // Pool membership shows as the active flag, so the test can see both hooks without the calls
  // list.
  void OnEnterPool() override { GetObject().SetActive(false); }
  void OnExitPool() override { GetObject().SetActive(true); }
};

RF_DEFINE_CLASS(PooledSprite, "PooledSprite") {}

struct Key {
  int value = 1;
};
using KeyPool = PoolWithSO<Key, Bullet>;

class PoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    ClearAll();
  }
  void TearDown() override {
    ClearAll();  // the pools are program-wide
    EngineFixture::TearDown();
  }
  // Tests hand over stack objects, so a pointer left behind would outlive its object. A pool type
  // newly used in these tests has to be added here too.
  static void ClearAll() {
    Pool<Bullet>::ForceClearAll();
    Pool<Shell>::ForceClearAll();
    Pool<PooledSprite>::ForceClearAll();
    KeyPool::ForceClearAll();
  }
  static auto Refuse() {
    // The return type is spelled out because nullptr alone would not deduce to Bullet*.
    // ADD_FAILURE does not end the test, so a value must still be returned.
    return []() -> Bullet* {
      ADD_FAILURE() << "the factory should not be called";
      return nullptr;
    };
  }
};

TEST_F(PoolTest, PoolHandsOutFirstInFirstOutAndKeepsAnObjectOnce) {
  Bullet a("a"), b("b");
  Pool<Bullet>::SetInPool(&a);
  Pool<Bullet>::SetInPool(&b);
  // a is already waiting: its hook runs again, but it keeps its place at the front and the count
  // stays 2.
  Pool<Bullet>::SetInPool(&a);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:enter", "b:enter", "a:enter"})) << "told on every hand-over";
  EXPECT_EQ(Pool<Bullet>::Count(), 2u);
  EXPECT_EQ(Pool<Shell>::Count(), 0u) << "one pool per type";

  calls.clear();
  EXPECT_EQ(Pool<Bullet>::GetFromPool(Refuse()), &a);
  EXPECT_EQ(Pool<Bullet>::GetFromPool(Refuse()), &b);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:exit", "b:exit"}));

  calls.clear();
  Bullet fresh("fresh");
  EXPECT_EQ(Pool<Bullet>::GetFromPool([&] { return &fresh; }), &fresh);
  EXPECT_TRUE(calls.empty()) << "a new object from the factory is not told OnExitPool";
}

TEST_F(PoolTest, ForceClearAllForgetsWithoutTellingAnyone) {
  Bullet a("a");
  Pool<Bullet>::SetInPool(&a);
  // A null key is accepted and has a queue of its own.
  KeyPool::SetInPool(nullptr, &a);
  calls.clear();
  Pool<Bullet>::ForceClearAll();
  KeyPool::ForceClearAll();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Pool<Bullet>::Count(), 0u);
  EXPECT_EQ(KeyPool::Count(nullptr), 0u);
}

TEST_F(PoolTest, DestroyedSceneObjectsAreNeverHandedOutAgain) {
  auto* first = engine->CreateObject("first")->AddComponent<PooledSprite>();
  auto* second = engine->CreateObject("second")->AddComponent<PooledSprite>();
  Pool<PooledSprite>::SetInPool(first);
  Pool<PooledSprite>::SetInPool(second);
  EXPECT_FALSE(first->GetObject().ActiveSelf());
  engine->Destroy(&first->GetObject());
  Step();
  // first was ahead in the queue but is gone after the step, so second comes out. The null factory
  // makes a wrongly emptied pool show up as a mismatch.
  PooledSprite* out = Pool<PooledSprite>::GetFromPool([]() -> PooledSprite* { return nullptr; });
  EXPECT_EQ(out, second);
  EXPECT_TRUE(second->GetObject().ActiveSelf());
}

TEST_F(PoolTest, PoolWithSOKeepsKeysApartByIdentity) {
  Key red, alsoRed;  // equal in value, different objects
  Bullet r1("r1"), r2("r2"), other("other");
  KeyPool::SetInPool(&red, &r1);
  KeyPool::SetInPool(&alsoRed, &other);
  KeyPool::SetInPool(&red, &r2);
  KeyPool::SetInPool(&red, &r1);
  EXPECT_EQ(KeyPool::Count(&red), 2u);
  calls.clear();
  auto none = [] { ADD_FAILURE() << "the factory should not be called"; };
  EXPECT_EQ(KeyPool::GetFromPool(&red, none), &r1);
  EXPECT_EQ(KeyPool::GetFromPool(&alsoRed, none), &other);
  EXPECT_EQ(KeyPool::GetFromPool(&red, none), &r2);
  EXPECT_EQ(calls, (std::vector<std::string>{"r1:exit", "other:exit", "r2:exit"}));
}

TEST_F(PoolTest, PoolWithSOPassesFactoryObjectsThroughThePool) {
  Key key;
  // Owns the bullets, since the pool stores plain pointers; they stay at the same address when the
  // vector grows.
  std::vector<std::unique_ptr<Bullet>> made;
  int factoryCalls = 0;
  auto factory = [&] {
    ++factoryCalls;
    made.push_back(std::make_unique<Bullet>("made" + std::to_string(made.size())));
    KeyPool::SetInPool(&key, made.back().get());
  };
  Bullet* first = KeyPool::GetFromPool(&key, factory);
  EXPECT_EQ(first, made.at(0).get()) << "no record yet";
  Bullet* second = KeyPool::GetFromPool(&key, factory);
  EXPECT_EQ(second, made.at(1).get()) << "an emptied record stays";
  EXPECT_EQ(factoryCalls, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"made0:enter", "made0:exit", "made1:enter", "made1:exit"}));
}

TEST_F(PoolTest, PoolWithSOReportsAFactoryThatLeavesThePoolEmpty) {
  Key key, elsewhere;
  Bullet stray("stray");
  int factoryCalls = 0;
  auto nothing = [&] { ++factoryCalls; };
  EXPECT_THROW(KeyPool::GetFromPool(&key, nothing), PoolEmptyError);
  EXPECT_EQ(factoryCalls, 1);

  // Fills the queue of another key, which must not satisfy the request for key.
  auto wrongKey = [&] { KeyPool::SetInPool(&elsewhere, &stray); };
  EXPECT_THROW(KeyPool::GetFromPool(&key, wrongKey), PoolEmptyError);
  EXPECT_EQ(KeyPool::Count(&elsewhere), 1u) << "what the factory made stays where it put it";

  // A record that exists but is empty, and a factory that clears every pool.
  Bullet used("used");
  // Putting used in and taking it out leaves an empty record for key. The clearing factory then
  // removes that record in the middle of GetFromPool, so a record found before the factory ran
  // cannot be relied on afterwards.
  KeyPool::SetInPool(&key, &used);
  EXPECT_EQ(KeyPool::GetFromPool(&key, nothing), &used);
  auto clears = [] { KeyPool::ForceClearAll(); };
  EXPECT_THROW(KeyPool::GetFromPool(&key, clears), PoolEmptyError);
}

}  // namespace
}  // namespace rf::test
