/*
 * Tests the life of the MonoDI container and of the components it injects. A component's creation
 * step looks the container up, and the first lookup initialises it: it gathers the injectables,
 * runs OnInit and adds the signal bus. The component's fields are then filled and its start hooks
 * run, at once or from a queue if another component is being processed. The test classes write
 * each step as "label:step" into one shared list, so most tests load a level, step some frames and
 * compare that list. Labels must therefore be distinct wherever events are told apart.
 */
#include "core/mono_di.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/i_init_system.h"
#include "core/injected_mono.h"
#include "core/signals/signal_bus.h"
#include "core/single_mono.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

std::vector<std::string> events;
// Hooks by component label, so that components loaded from level files can act.
std::map<std::string, std::function<void(class Client&)>> onStart;

struct Ping : ISignal {
  int value = 0;
};
struct Pong : ISignal {};

// Implemented both by a system component and by a scene single, so a field of this type has two
// candidates and shows which source is asked first.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

// A system component of the System template with one-time initialisation.
class InitSystem : public Behaviour, public IInitSystem, public IGreeter {
  RF_CLASS(InitSystem, Behaviour)

 public:
  std::string label = "sys";
  std::string Greet() const override { return label; }
  void OnInit() override {
    // This looks the container up while it is still initialising. It has to get the same container
    // back with its list so far, not start a second initialisation.
    MonoDI* during = MonoDI::Instance(GetEngine());
    events.push_back(label + ":init with " + std::to_string(during ? during->Injectables().size() : 0) +
                     " injectables");
    // The event is written before the throw, so a failing OnInit still leaves its trace in the
    // list.
    if (label == "failing") throw std::runtime_error("init failed");
  }
};

class Service : public Behaviour {
  RF_CLASS(Service, Behaviour)

 public:
  std::string label = "service";
};

class SceneGreeter : public SingleMono, public IGreeter {
  RF_CLASS(SceneGreeter, SingleMono)

 public:
  std::string label = "scene-greeter";
  std::string Greet() const override { return label; }
};

class SceneSingle : public SingleMono {
  RF_CLASS(SceneSingle, SingleMono)

 public:
  std::string label = "single";

 protected:
  // Shows that a SingleMono gets the start hooks itself, besides being offered to others.
  void OnSyncStart() override { events.push_back(label + ":start"); }
};

// An injected component that records its steps as "label:step".
class Client : public InjectedMono {
  RF_CLASS(Client, InjectedMono)

 public:
  std::string label = "client";
  Ref<Service> _service;
  Ref<IGreeter> _greeter;
  // This field and the next are typed as base classes of components that are on offer, to show
  // that inheriting from the field's class is not enough for a match.
  Ref<InjectedMono> _anyInjected;
  Ref<Behaviour> _anyBehaviour;
  Ref<SceneSingle> _single;
  Ref<SignalBus> _signalBus;  // its own, besides the inherited one
  Ref<Camera> _camera;        // In, never offered: cameras are built-in components

  // Client's own _signalBus hides the inherited field, so the base class has to be named to reach
  // the other one.
  SignalBus* InheritedBus() const { return InjectedMono::_signalBus.Get(); }

  void OnPing(const Ping& ping) { events.push_back(label + ":ping" + std::to_string(ping.value)); }
  // Not marked in the class description, so it hears a signal only where a test subscribes it by
  // hand.
  void OnPong(Pong) { events.push_back(label + ":pong"); }

 protected:
  // The base call is where the container is looked up and injection starts. Hooks that run at once
  // land between "create" and "create-returns"; hooks of a queued component come after
  // "create-returns".
  void OnCreate() override {
    events.push_back(label + ":create");
    InjectedMono::OnCreate();
    events.push_back(label + ":create-returns");
  }
  void OnEnable() override { events.push_back(label + ":enable"); }
  void OnFirstFrame() override { events.push_back(label + ":first-frame"); }
  // The event is written before the base call, so whatever that call sets off, such as a new
  // container's OnInit, follows it in the list.
  void OnDestroyed() override {
    events.push_back(label + ":destroyed");
    InjectedMono::OnDestroyed();
  }
  void OnSyncStart() override {
    events.push_back(label + ":start");
    // The hook is looked up by label and runs between the start event and the after-start event.
    if (auto it = onStart.find(label); it != onStart.end()) it->second(*this);
  }
  void OnSyncAfterStart() override { events.push_back(label + ":after-start"); }
  // The first event is written when the routine is started, the second only after a frame has
  // passed.
  Routine OnSyncLastCallRoutine() override {
    events.push_back(label + ":last-call");
    co_await NextFrame{};
    events.push_back(label + ":last-call-ends");
  }
};

RF_DEFINE_CLASS(InitSystem, "InitSystem") { d.Field("label", &InitSystem::label); }
RF_DEFINE_CLASS(Service, "Service") { d.Field("label", &Service::label); }
RF_DEFINE_CLASS(SceneGreeter, "SceneGreeter") { d.Field("label", &SceneGreeter::label); }
RF_DEFINE_CLASS(SceneSingle, "SceneSingle") { d.Field("label", &SceneSingle::label); }
// OnPong is left out on purpose; one test needs a handler that the container did not subscribe.
RF_DEFINE_CLASS(Client, "Client") {
  d.Field("label", &Client::label);
  d.In("_service", &Client::_service);
  d.In("_greeter", &Client::_greeter);
  d.In("_anyInjected", &Client::_anyInjected);
  d.In("_anyBehaviour", &Client::_anyBehaviour);
  d.In("_single", &Client::_single);
  d.In("_signalBus", &Client::_signalBus);
  d.In("_camera", &Client::_camera);
  d.Sub("OnPing", &Client::OnPing);
}

template <class T>
std::string Label(const Object* o) {
  // A null pointer or an instance of another class gives "?", so a wrong match fails the
  // comparison instead of being followed.
  auto* t = dynamic_cast<const T*>(o);
  return t ? t->label : "?";
}

class MonoDITest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Both are global and outlive a test. The hooks may capture locals of the test that set them,
    // so none may be left for the next one.
    events.clear();
    onStart.clear();
    auto& r = engine->Registry();
    r.Add<MonoDI>();
    r.Add<InitSystem>();
    r.Add<Service>();
    r.Add<SceneGreeter>();
    r.Add<SceneSingle>();
    r.Add<Client>();
  }
  // Searches active objects only and returns null if no label fits.
  Client* FindClient(const std::string& label) {
    for (Client* c : engine->FindActive<Client>()) {
      if (c->label == label) return c;
    }
    return nullptr;
  }
  // Finds the component without initialising it, unlike the lookup of an injected component, so a
  // test can look at an untouched container.
  MonoDI* Container() { return engine->FindFirstActive<MonoDI>(); }
  // Class and label (or object name) of each injectable, in order.
  std::vector<std::string> InjectableNames() {
    std::vector<std::string> out;
    for (const auto& ref : Container()->Injectables()) {
      const Object* o = ref.Get();
      std::string name = o ? o->Class().name : "none";
      // Only components stand on an object; the signal bus is listed by its class name alone.
      if (auto* c = dynamic_cast<const Component*>(o)) name += "@" + c->GetObject().Name();
      out.push_back(name);
    }
    return out;
  }
  std::vector<std::string> EventsOf(const std::string& label) {
    std::vector<std::string> out;
    for (const auto& e : events) {
      // rfind with position 0 matches at the start only, and the colon keeps "one" from also
      // taking the events of "one-client".
      if (e.rfind(label + ":", 0) == 0) out.push_back(e);
    }
    return out;
  }

  // A System template on a root after the level's objects: the scene is whole before
  // any creation step runs, so its position does not matter.
  static constexpr const char* kScene = R"({"objects": [
    {"id": "level", "components": [{"type": "Client", "fields": {"label": "first"}}]},
    {"id": "System", "components": [
        {"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": "sys"}}, {"type": "Service", "fields": {"label": "root-service"}}],
      "children": [
        {"id": "child", "components": [{"type": "Service", "fields": {"label": "child-service"}}]},
        {"id": "off", "active": false, "components": [{"type": "Service", "fields": {"label": "off-service"}}]}]},
    {"id": "cam", "components": [{"type": "Camera"}, {"type": "SceneGreeter"}, {"type": "SceneSingle"}]},
    {"id": "hidden", "active": false, "components": [{"type": "SceneSingle", "fields": {"label": "hidden-single"}}]}
  ]})";
};

TEST_F(MonoDITest, AContainerNobodyLooksUpIsNeverInitialised) {
  // InitSystem is no injected component, so nothing in this level asks for the container.
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}, {"type": "InitSystem"}]}]})");
  Step(3);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Container()->Injectables().empty());
}

TEST_F(MonoDITest, TheInjectableListHoldsTheSystemTemplateThenSceneSinglesThenTheBus) {
  LoadJson(kScene);
  // off-service and hidden-single are missing because their objects are inactive. Within the
  // template an object's components come before those of its children.
  EXPECT_EQ(InjectableNames(),
            (std::vector<std::string>{"MonoDI@System", "InitSystem@System", "Service@System", "Service@child",
                                      "SceneGreeter@cam", "SceneSingle@cam", "SignalBus"}));
  EXPECT_EQ(events.front(), "first:create");
  // The full list has seven entries; without the bus, which is added last, OnInit sees six.
  EXPECT_EQ(events.at(1), "sys:init with 6 injectables") << "OnInit runs once, before the bus joins the list";
  EXPECT_EQ(std::count(events.begin(), events.end(), "sys:init with 6 injectables"), 1);
  EXPECT_EQ(Label<Service>(FindClient("first")->_service.Get()), "root-service") << "the first of equals wins";
}

TEST_F(MonoDITest, OnInitReachesTheContainersOwnObjectOnlyNotItsDescendants) {
  // Both InitSystems stand in the template, one beside the container and one on a child, so only
  // their place can explain a difference.
  LoadJson(R"({"objects": [
    {"id": "level", "components": [{"type": "Client", "fields": {"label": "first"}}]},
    {"id": "System", "components": [{"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": "own"}}],
      "children": [{"id": "child", "components": [{"type": "InitSystem", "fields": {"label": "child"}}]}]}
  ]})");
  EXPECT_EQ(EventsOf("own").size(), 1u);
  EXPECT_TRUE(EventsOf("child").empty());
  EXPECT_EQ(InjectableNames(),
            (std::vector<std::string>{"MonoDI@System", "InitSystem@System", "InitSystem@child", "SignalBus"}))
      << "the descendant is still injectable";
}

TEST_F(MonoDITest, EachInFieldTakesTheFirstExactOrImplementingInstance) {
  // The client's _camera is set to cam in the level, so that the missing match can be told from a
  // reference that was cleared.
  LoadJson(R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}, {"type": "Service", "fields": {"label": "root-service"}}],
      "children": [{"components": [{"type": "InitSystem", "fields": {"label": "system-greeter"}}]}]},
    {"id": "cam", "components": [{"type": "Camera"}, {"type": "SceneGreeter"}, {"type": "SceneSingle"}]},
    {"id": "level", "components": [{"type": "Client", "fields": {"label": "c", "_camera": {"ref": "cam"}}}]}
  ]})");
  Client* c = FindClient("c");
  ASSERT_TRUE(c);
  // Service is matched by its exact class, _greeter by an interface that its instance implements.
  EXPECT_EQ(Label<Service>(c->_service.Get()), "root-service");
  ASSERT_TRUE(c->_greeter);
  EXPECT_EQ(c->_greeter->Greet(), "system-greeter") << "the System template comes before the scene's singles";
  EXPECT_EQ(Label<SceneSingle>(c->_single.Get()), "single");
  EXPECT_FALSE(c->_anyInjected) << "no instance's run-time class is exactly InjectedMono";
  EXPECT_FALSE(c->_anyBehaviour) << "a base-class field matches nothing";
  EXPECT_EQ(c->_camera.Get(), engine->MainCamera()) << "a field without a match keeps its value";
  ASSERT_TRUE(c->_signalBus);
  // The class's own field and the inherited one of the same name must both be filled, with the
  // same bus.
  EXPECT_EQ(c->_signalBus.Get(), &Container()->Signal());
  EXPECT_EQ(c->InheritedBus(), &Container()->Signal());
}

TEST_F(MonoDITest, HooksRunInOrderInsideTheCreationStepBeforeTheFirstFrame) {
  LoadJson(kScene);
  // Nothing else is being processed when this client is created, so its hooks run inside the base
  // call and come before "create-returns".
  EXPECT_EQ(EventsOf("first"), (std::vector<std::string>{"first:create", "first:start", "first:after-start",
                                                         "first:last-call", "first:create-returns", "first:enable"}));
  // Two steps cover the first frame and the frame that the last-call routine waits for.
  Step();
  Step();
  EXPECT_EQ(EventsOf("first"), (std::vector<std::string>{"first:create", "first:start", "first:after-start",
                                                         "first:last-call", "first:create-returns", "first:enable",
                                                         "first:first-frame", "first:last-call-ends"}));
  EXPECT_EQ(EventsOf("hidden-single"), std::vector<std::string>{}) << "an inactive object is not created";
}

TEST_F(MonoDITest, ComponentsCreatedDuringAnotherOnesHooksAreQueuedAndDrainedInOrder) {
  // q1 and q2 share an object and q3 stands on its child. Creating this copy from a hook of outer
  // puts three components in the queue at once.
  auto tmpl = WriteFile("three.json", R"({"object": {"name": "spawned", "components": [
      {"type": "Client", "fields": {"label": "q1"}}, {"type": "Client", "fields": {"label": "q2"}}],
      "children": [{"components": [{"type": "Client", "fields": {"label": "q3"}}]}]}})");
  auto nested =
      WriteFile("nested.json", R"({"object": {"components": [{"type": "Client", "fields": {"label": "q4"}}]}})");
  onStart["outer"] = [&](Client& self) {
    SceneObject* copy = self.GetEngine().Instantiate(self.GetEngine().LoadTemplate(tmpl));
    // Instantiate has already returned, yet q1 is still waiting in the queue and has no bus.
    auto* q1 = copy->GetComponent<Client>();
    events.push_back(std::string("outer:instantiated, q1 ") + (q1->InheritedBus() ? "injected" : "not injected"));
  };
  // q2 adds q4 while the queue is being drained, which tests that a late arrival goes to the end.
  onStart["q2"] = [&](Client& self) { self.GetEngine().Instantiate(self.GetEngine().LoadTemplate(nested)); };
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}]},
    {"components": [{"type": "Client", "fields": {"label": "outer"}}]}]})");

  std::vector<std::string> hooks;
  for (const auto& e : events) {
    // "start" also matches "after-start". The create, enable and last-call events are left out to
    // keep the expected list short.
    if (e.find("start") != std::string::npos || e.find(":create-returns") != std::string::npos ||
        e.find("instantiated") != std::string::npos)
      hooks.push_back(e);
  }
  // q1 to q3 finish their creation while outer:start is running, but their own hooks wait until
  // outer:after-start. q4 joins during q2:start and is served after q3. outer:create-returns comes
  // last, because outer drains the whole queue within its own creation step.
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"outer:start", "q1:create-returns", "q2:create-returns", "q3:create-returns",
                                      "outer:instantiated, q1 not injected", "outer:after-start", "q1:start",
                                      "q1:after-start", "q2:start", "q4:create-returns", "q2:after-start", "q3:start",
                                      "q3:after-start", "q4:start", "q4:after-start", "outer:create-returns"}));
  for (const char* label : {"q1", "q2", "q3", "q4"}) {
    ASSERT_TRUE(FindClient(label)) << label;
    EXPECT_TRUE(FindClient(label)->InheritedBus()) << label;
  }
}

TEST_F(MonoDITest, ASingleMonoMadeAfterInitIsInjectedButNeverOffered) {
  // The client "before" is there to have the container initialised, and its list gathered, before
  // the late single exists.
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}]},
    {"components": [{"type": "Client", "fields": {"label": "before"}}]}]})");
  SceneObject* late = engine->CreateObject("late");
  late->AddComponent<SceneSingle>()->label = "late";  // the label is set after its creation step
  auto* lateClient = engine->CreateObject("late-client")->AddComponent<Client>();
  // The hook has already run when the label is changed to "late", so its event carries the default
  // label "single".
  EXPECT_EQ(EventsOf("single"), std::vector<std::string>{"single:start"}) << "the late single is injected";
  EXPECT_FALSE(lateClient->_single);
  // The two are the MonoDI itself and the signal bus; the late single was not added.
  EXPECT_EQ(Container()->Injectables().size(), 2u);
}

TEST_F(MonoDITest, AHookThatHidesItsObjectGetsNoLastCallRoutine) {
  // Hiding the object inside the start hook leaves after-start to run, but neither the last-call
  // routine nor the enable step follows.
  onStart["hider"] = [](Client& self) { self.GetObject().SetActive(false); };
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}]},
    {"components": [{"type": "Client", "fields": {"label": "hider"}}]}]})");
  Step(2);
  EXPECT_EQ(EventsOf("hider"),
            (std::vector<std::string>{"hider:create", "hider:start", "hider:after-start", "hider:create-returns"}));
}

TEST_F(MonoDITest, DestructionWithdrawsMarkedHandlersButNotTheComponentsOwn) {
  // Subscribes OnPong by hand, in addition to the marked OnPing that the container subscribes. d
  // has only the marked one.
  onStart["c"] = [](Client& self) { self.InheritedBus()->Sub(&self, &Client::OnPong); };
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}]},
    {"components": [{"type": "Client", "fields": {"label": "c"}}]},
    {"components": [{"type": "Client", "fields": {"label": "d"}}]}]})");
  SignalBus& bus = Container()->Signal();
  bus.Fire(Ping{.value = 1}).Fire(Pong{});
  EXPECT_EQ(EventsOf("c").back(), "c:pong");
  // One subscription each for c and d.
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 2u);

  engine->Destroy(&FindClient("c")->GetObject());
  // The destruction steps run with the next frame, so the counts can be compared only after it.
  Step();
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 1u);
  EXPECT_EQ(bus.SubscriptionCount(typeid(Pong)), 1u) << "a subscription made through Sub<T> stays";
  events.clear();
  bus.Fire(Ping{.value = 2}).Fire(Pong{});
  // c's subscription to Pong is still counted, but its target is gone and nothing is called. Only
  // d answers, and only to Ping.
  EXPECT_EQ(events, std::vector<std::string>{"d:ping2"}) << "and is passed over";
}

TEST_F(MonoDITest, WithoutAContainerTheComponentIsLeftAloneAndTheNextOneTriesAgain) {
  auto* lonely = engine->CreateObject("lonely")->AddComponent<Client>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "found no active MonoDI"));
  // The creation step still runs to its end and the component is enabled; it just gets no hooks
  // and no bus.
  EXPECT_EQ(EventsOf("client"), (std::vector<std::string>{"client:create", "client:create-returns", "client:enable"}));
  EXPECT_FALSE(lonely->InheritedBus());

  engine->CreateObject("System")->AddComponent<MonoDI>();
  // A failed lookup must not be remembered, or this client would not find the container made after
  // it.
  auto* next = engine->CreateObject("next")->AddComponent<Client>();
  EXPECT_TRUE(next->InheritedBus());
}

TEST_F(MonoDITest, AFailingHookIsLoggedAndTheQueueGoesOn) {
  auto tmpl = WriteFile("pair.json", R"({"object": {"components": [
      {"type": "Client", "fields": {"label": "bad"}}, {"type": "Client", "fields": {"label": "good"}}]}})");
  // Instantiating from a hook puts bad and good in the queue together, so that the failure happens
  // in the middle of a drain.
  onStart["outer"] = [&](Client& self) { self.GetEngine().Instantiate(self.GetEngine().LoadTemplate(tmpl)); };
  onStart["bad"] = [](Client&) { throw std::runtime_error("broken hook"); };
  LoadJson(
      R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": "failing"}}]},
    {"components": [{"type": "Client", "fields": {"label": "outer"}}]}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnInit of InitSystem on \"System\" failed: init failed"));
  // "Object" is the name of an object for which the template gives none.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OnSyncStart of Client on \"Object\" failed: broken hook"));
  // bad was queued, so it was already created and enabled when its start hook failed. Its
  // after-start and last-call steps are dropped.
  EXPECT_EQ(EventsOf("bad"), (std::vector<std::string>{"bad:create", "bad:create-returns", "bad:enable", "bad:start"}))
      << "a failing hook ends that component's processing";
  EXPECT_EQ(EventsOf("good"), (std::vector<std::string>{"good:create", "good:create-returns", "good:enable",
                                                        "good:start", "good:after-start", "good:last-call"}));
  auto* later = engine->CreateObject("later")->AddComponent<Client>();
  // The hooks stand before "create-returns" again. Had the failure left the queue marked as busy,
  // later would have been queued and never served.
  EXPECT_EQ(EventsOf("client"),
            (std::vector<std::string>{"client:create", "client:start", "client:after-start", "client:last-call",
                                      "client:create-returns", "client:enable"}));
  EXPECT_TRUE(later->InheritedBus());
}

TEST_F(MonoDITest, ADestroyedContainerIsReplacedByTheNextLookup) {
  LoadJson(R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": "first-sys"}}]},
    {"id": "Other", "components": [{"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": "other-sys"}}]},
    {"components": [{"type": "Client", "fields": {"label": "c"}}]}]})");
  EXPECT_EQ(EventsOf("first-sys").size(), 1u);
  // Only the container that the lookup chose is initialised; the second waits until it is needed.
  EXPECT_TRUE(EventsOf("other-sys").empty());
  Client* c = FindClient("c");
  engine->Destroy(engine->Roots().front());  // the System template
  Step();
  // Clears the earlier events, so that the list below holds only what destroying c sets off.
  events.clear();
  engine->Destroy(&c->GetObject());
  Step();
  // Withdrawing c's handlers needs the bus, so the base OnDestroyed looks the container up and
  // thereby initialises Other. The two injectables are its MonoDI and its InitSystem, as the bus
  // is not in the list yet.
  EXPECT_EQ(events, (std::vector<std::string>{"c:destroyed", "other-sys:init with 2 injectables"}))
      << "the destruction step searches again and initialises the other container";

  // With the first template and c's object gone, the front root is now Other.
  engine->Destroy(engine->Roots().front());
  auto* last = engine->CreateObject("last")->AddComponent<Client>();
  Step();
  // Counted just before the destruction, so that errors logged earlier do not matter.
  int errors = log.Count(LogLevel::Error);
  engine->Destroy(last);
  Step();
  EXPECT_EQ(log.Count(LogLevel::Error), errors) << "with no container left, destruction does nothing";
}

TEST_F(MonoDITest, EachSceneLoadInitialisesThatScenesContainer) {
  // Builds a level whose InitSystem and client both carry the given name, so the events of the two
  // scenes can be told apart in the shared list.
  auto scene = [&](const std::string& name) {
    return WriteFile(name + ".json", R"({"objects": [
      {"id": "System", "components": [{"type": "MonoDI"}, {"type": "InitSystem", "fields": {"label": ")" +
                                         name +
                                         R"("}}]},
      {"components": [{"type": "Client", "fields": {"label": ")" +
                                         name + R"(-client"}}]}]})");
  };
  std::string one = scene("one"), two = scene("two");
  engine->LoadScenePathNow(one);
  Client* first = FindClient("one-client");
  ASSERT_TRUE(first && first->InheritedBus());
  // A Ref turns empty when its target dies, so the old bus can be asked about after the load
  // without being touched.
  Ref<SignalBus> firstBus(first->InheritedBus());
  engine->LoadScenePathNow(two);
  EXPECT_FALSE(firstBus) << "the bus dies with its container";
  Client* second = FindClient("two-client");
  ASSERT_TRUE(second && second->InheritedBus());
  EXPECT_EQ(second->InheritedBus(), &Container()->Signal());
  // One event each: loading the second scene neither repeats the first initialisation nor reuses
  // its container.
  EXPECT_EQ(EventsOf("one"), (std::vector<std::string>{"one:init with 2 injectables"}));
  EXPECT_EQ(EventsOf("two"), (std::vector<std::string>{"two:init with 2 injectables"}));
}

TEST_F(MonoDITest, ASingleMonoInTheSystemTemplateIsReportedAndStillOffered) {
  LoadJson(
      R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}, {"type": "SceneSingle", "fields": {"label": "misplaced"}}]},
    {"components": [{"type": "Client", "fields": {"label": "c"}}]}]})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a SingleMono must not be put in the System template"));
  // The report is only a log entry; the field is filled all the same.
  EXPECT_EQ(Label<SceneSingle>(FindClient("c")->_single.Get()), "misplaced");
  // The list is not freed of duplicates. This does no harm to the fields, since a search stops at
  // the first match and both entries are the same instance.
  EXPECT_EQ(InjectableNames(),
            (std::vector<std::string>{"MonoDI@System", "SceneSingle@System", "SceneSingle@System", "SignalBus"}))
      << "it is listed twice: once from the template and once as a scene single";
}

}  // namespace
}  // namespace rf::test
