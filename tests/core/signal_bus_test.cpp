/*
 * Checks how SignalBus picks and runs handlers: by exact signal type, in subscription order, with
 * a separate copy of the signal even for a handler that takes it by reference. Listener components
 * append what they receive to the shared calls list, so one comparison shows who ran, in which
 * order and with what value. Their onPing hook lets a test change the bus, throw or fire again in
 * the middle of a dispatch. Handlers are subscribed either as a member function pointer or as a
 * HandlerInfo from the class table, and both kinds share one order.
 */
#include "core/signals/signal_bus.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

struct Ping : ISignal {
  int value = 0;
};
struct Pong : ISignal {
  std::string text;
};
struct BasePing : ISignal {
  int value = 0;
};
// Has no handler of its own in these tests; it shows that a signal does not reach handlers of its
// base type.
struct DerivedPing : BasePing {};

std::vector<std::string> calls;

// Records each signal it receives as "label:value"; a hook can act inside the handler.
class Listener : public Behaviour {
  RF_CLASS(Listener, Behaviour)

 public:
  explicit Listener(std::string l = "l") : label(std::move(l)) {}
  std::string label;
  // Runs after the call is recorded and receives the handler's changed copy, so a signal fired
  // with value 1 arrives here as 101. Hooks that compare values must allow for the added 100.
  std::function<void(Listener&, Ping&)> onPing;

  void OnPing(Ping ping) {
    calls.push_back(label + ":" + std::to_string(ping.value));
    ping.value += 100;  // its own copy
    if (onPing) onPing(*this, ping);
  }
  // Overwrites the record it was given, so a record shared between handlers would show up as -1 in
  // the next one.
  void OnPingByRef(Ping& ping) {
    calls.push_back(label + "&:" + std::to_string(ping.value));
    ping.value = -1;
  }
  void OnPong(const Pong& pong) { calls.push_back(label + ":" + pong.text); }
  void OnAnySignal(const ISignal&) { calls.push_back(label + ":any"); }
  void OnBasePing(const BasePing&) { calls.push_back(label + ":base"); }
  void OnTablePing(const Ping& ping) { calls.push_back(label + ":table" + std::to_string(ping.value)); }
};

// Registers one handler in the class table, which is why TableHandler can take index 0. The name
// "BusListener" is the one expected in error logs.
RF_DEFINE_CLASS(Listener, "BusListener") { d.Sub("OnTablePing", &Listener::OnTablePing); }

class SignalBusTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
  }
  Listener* Make(const std::string& label) { return engine->CreateObject(label)->AddComponent<Listener>(label); }
  const HandlerInfo& TableHandler() { return Listener::StaticClass().handlers.at(0); }

  // A new bus comes with the fixture of each test, whereas calls is global and has to be cleared
  // in SetUp.
  SignalBus bus;
};

TEST_F(SignalBusTest, HandlersRunInSubscriptionOrderEachWithItsOwnCopy) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
  // The signal type is deduced from the handler's parameter in the first two calls and named
  // outright in the third.
  bus.Sub(b, &Listener::OnPing).Sub(a, &Listener::OnPingByRef).Sub<Ping>(c, &Listener::OnPing);
  bus.Sub(typeid(Ping), *a, TableHandler());

  SignalBus& returned = bus.Fire(Ping{.value = 7});
  EXPECT_EQ(&returned, &bus);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a&:7", "c:7", "a:table7"}))
      << "a handler that changes its record does not change what later handlers see";
}

TEST_F(SignalBusTest, FiringATypeNobodyListensToCallsNothing) {
  Listener* a = Make("a");
  bus.Sub(a, &Listener::OnPong);
  EXPECT_EQ(&bus.Fire(Ping{.value = 1}), &bus);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 0u);
}

TEST_F(SignalBusTest, DispatchIsByExactTypeOnly) {
  Listener* a = Make("a");
  bus.Sub(a, &Listener::OnAnySignal).Sub(a, &Listener::OnBasePing);
  // DerivedPing is a BasePing in C++, yet the OnBasePing subscription is filed under BasePing and
  // is not found for it.
  bus.Fire(DerivedPing{});
  bus.Fire(Ping{});
  EXPECT_TRUE(calls.empty()) << "subscriptions under an interface or a base type are not reached";
  bus.Fire(BasePing{});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:base"}));
}

TEST_F(SignalBusTest, DoubleSubscriptionsAreBothCalledAndOneUnSubRemovesBoth) {
  Listener* a = Make("a");
  // Shares a's label, so a bus that compared targets by content instead of by address would remove
  // the wrong subscriptions below.
  Listener* twin = Make("a");  // equal in every field, another object
  bus.Sub(a, &Listener::OnPing).Sub(a, &Listener::OnPing).Sub(twin, &Listener::OnPong);
  bus.Sub(typeid(Ping), *a, TableHandler()).Sub(typeid(Ping), *a, TableHandler());
  bus.Fire(Ping{.value = 1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1", "a:table1", "a:table1"}));

  bus.UnSub(twin, &Listener::OnPing).UnSub(typeid(Ping), *twin, TableHandler());
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 4u) << "another object of equal value removes nothing";
  bus.UnSub(a, &Listener::OnPingByRef);
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 4u) << "another method of the same object removes nothing";

  // Removes both OnPing entries at once, 4 down to 2, and leaves the two table entries, which need
  // their own UnSub.
  bus.UnSub(a, &Listener::OnPing);
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 2u);
  bus.UnSub(typeid(Ping), *a, TableHandler());
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 0u);
  calls.clear();
  // The "a:still" entry comes from twin, whose Pong subscription survived the UnSub calls for
  // Ping.
  bus.Fire(Ping{.value = 2}).Fire(Pong{.text = "still"});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:still"}));
}

TEST_F(SignalBusTest, DestroyedTargetsAreSkippedThoughStillListed) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  bus.Sub(a, &Listener::OnPing).Sub(b, &Listener::OnPing);
  engine->Destroy(a);
  bus.Fire(Ping{.value = 1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"})) << "destruction takes effect at the end of the frame";
  Step();
  calls.clear();
  bus.Fire(Ping{.value = 2});
  EXPECT_EQ(calls, (std::vector<std::string>{"b:2"}));
  // The count still includes the destroyed a: dispatch passes over a dead target without removing
  // its entry.
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 2u);
}

TEST_F(SignalBusTest, AFailingHandlerIsLoggedWithAStackTraceAndTheRestStillRun) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  // The hook throws after OnPing has recorded its call, so "a:3" still appears in the list.
  a->onPing = [](Listener&, Ping&) { throw std::runtime_error("boom"); };
  bus.Sub(a, &Listener::OnPing).Sub(b, &Listener::OnPing);
  bus.Fire(Ping{.value = 3});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:3", "b:3"}));
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string text = log.Lines().back().text;
  EXPECT_NE(text.find("Ping"), std::string::npos) << text;
  // The log uses the registered class name, not the C++ name Listener.
  EXPECT_NE(text.find("BusListener"), std::string::npos) << text;
  EXPECT_NE(text.find("boom"), std::string::npos) << text;
  EXPECT_NE(text.find("#"), std::string::npos) << "a stack trace follows: " << text;
}

TEST_F(SignalBusTest, NestedFiresCompleteInsideTheHandler) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  a->onPing = [this](Listener&, Ping& ping) {
    if (ping.value > 101) return;  // only the outer call (value 1, now 101) fires again
    bus.Fire(Pong{.text = "nested"});
    bus.Fire(Ping{.value = 2});
  };
  bus.Sub(a, &Listener::OnPing).Sub(b, &Listener::OnPong).Sub(b, &Listener::OnPing);
  bus.Fire(Ping{.value = 1});
  // The inner Ping reaches both a and b before the outer one goes on to b, so "b:2" comes before
  // "b:1".
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:nested", "a:2", "b:2", "b:1"}));
}

TEST_F(SignalBusTest, ChangesToTheListBeingDispatchedTakeEffectSafely) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Listener* c = Make("c");
  Listener* late = Make("late");
  // a withdraws b (not yet called), itself, and adds enough subscriptions to move the list.
  a->onPing = [&](Listener& self, Ping&) {
    // Both entries go while the bus is still walking the list, one of them belonging to the
    // handler now running. Removal must not shift the walk, or c would be missed.
    bus.UnSub(b, &Listener::OnPing).UnSub(&self, &Listener::OnPing);
    for (int i = 0; i < 64; ++i) bus.Sub(late, &Listener::OnPong);
    bus.Sub(late, &Listener::OnPing);
  };
  bus.Sub(a, &Listener::OnPing).Sub(b, &Listener::OnPing).Sub(c, &Listener::OnPing);
  bus.Fire(Ping{.value = 1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "c:1"}))
      << "a withdrawn handler is not called; one added during the dispatch waits for the next";
  calls.clear();
  bus.Fire(Ping{.value = 2});
  // a is no longer subscribed, so its hook does not run again and the count below stays at c and
  // late.
  EXPECT_EQ(calls, (std::vector<std::string>{"c:2", "late:2"}));
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 2u);
}

TEST_F(SignalBusTest, ASubscriptionAddedAndWithdrawnInOneDispatchIsNeverCalled) {
  Listener* a = Make("a");
  Listener* late = Make("late");
  Listener* kept = Make("kept");
  size_t countInside = 0;
  // Value 1 arrives as 101 and runs the body; the nested 5 arrives as 105 and returns at once,
  // which ends the recursion.
  a->onPing = [&](Listener&, Ping& ping) {
    if (ping.value > 101) return;  // the first dispatch only
    bus.Sub(late, &Listener::OnPing).Sub(kept, &Listener::OnPing);
    bus.UnSub(late, &Listener::OnPing);
    // The count already includes kept, although kept cannot be called until the outer dispatch is
    // over, and leaves out the withdrawn late.
    countInside = bus.SubscriptionCount(typeid(Ping));
    bus.Fire(Ping{.value = 5});  // nested: the list as it was when the outer dispatch began
  };
  bus.Sub(a, &Listener::OnPing);
  bus.Fire(Ping{.value = 1});
  EXPECT_EQ(countInside, 2u) << "a and kept";
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:5"}));
  calls.clear();
  bus.Fire(Ping{.value = 2});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "kept:2"}));
}

TEST_F(SignalBusTest, ClearDuringADispatchStopsTheRestAndEmptiesTheBus) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  // The clear reaches past the Ping list being walked: b's Pong subscription goes as well, so the
  // third Fire below finds nobody.
  a->onPing = [&](Listener&, Ping&) { bus.Clear(); };
  bus.Sub(a, &Listener::OnPing).Sub(b, &Listener::OnPing).Sub(b, &Listener::OnPong);
  bus.Fire(Ping{.value = 1}).Fire(Ping{.value = 2}).Fire(Pong{.text = "x"});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 0u);
  // A bus cleared during a dispatch still accepts new subscriptions.
  bus.Sub(b, &Listener::OnPing).Fire(Ping{.value = 3});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:3"}));
}

TEST_F(SignalBusTest, ATableHandlerUnderAnotherTypeIsRefused) {
  Listener* a = Make("a");
  // OnTablePing takes a Ping, so filing it under Pong would hand it the wrong type. The bus logs
  // an error and stores nothing when subscribing, before a signal is fired.
  bus.Sub(typeid(Pong), *a, TableHandler());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnTablePing"));
  bus.Fire(Pong{.text = "x"});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus.SubscriptionCount(typeid(Pong)), 0u);
}

TEST_F(SignalBusTest, BusHandlesTestAsNoneOnceTheBusIsGone) {
  auto owned = std::make_unique<SignalBus>();
  Ref<SignalBus> ref(owned.get());
  EXPECT_TRUE(ref);
  // ref does not own the bus, so the reset destroys it while ref still exists.
  owned.reset();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace rf::test
