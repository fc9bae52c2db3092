/*
 * Pins the order in which a component hears its lifecycle steps, when destroyed objects really go,
 * how routines wait and stop, and what the component searches find. Recorder appends "label:step"
 * to one global list, and the order tests compare that list with the expected sequence. The
 * fixture clears the list before each test, and tests clear it again to look at one stretch alone.
 * Recorder's callbacks let a test act from inside a step, such as spawning or destroying there.
 * The routine tests use counters instead, and the search tests compare labels.
 */
#include <functional>
#include <string>
#include <vector>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Global, so that recorders which the engine builds from a template can write to it as well.
std::vector<std::string> events;

// Records every step it is given, as "name:step".
class Recorder : public Behaviour {
  RF_CLASS(Recorder, Behaviour)

 public:
  // The default label allows a Recorder to be added without arguments. Its creation steps are then
  // logged under "r", whatever label is set afterwards.
  explicit Recorder(std::string l = "r") : label(std::move(l)) {}
  std::string label;
  std::function<void(Recorder&)> onCreate;
  std::function<void(Recorder&)> onFrame;

 protected:
  void OnCreate() override {
    events.push_back(label + ":create");
    // Called after the event is written, so whatever the callback causes is listed behind this
    // component's own ":create".
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override { events.push_back(label + ":enable"); }
  void OnDisable() override { events.push_back(label + ":disable"); }
  void OnFirstFrame() override { events.push_back(label + ":first"); }
  void OnFrame() override {
    events.push_back(label + ":frame");
    if (onFrame) onFrame(*this);
  }
  void OnLateFrame() override { events.push_back(label + ":late"); }
  void OnDestroyed() override { events.push_back(label + ":destroyed"); }
};

// Makes the label settable from a template. It is filled in before the creation step, which is why
// the copies below log "copy:create" and not "r:create".
RF_DEFINE_CLASS(Recorder, "Recorder") { d.Field("label", &Recorder::label); }

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, as the registry used below belongs to its engine.
    EngineFixture::SetUp();
    events.clear();
    // Templates name components by class name, so Recorder must be registered before one that uses
    // it is loaded.
    engine->Registry().Add<Recorder>();
  }
  Recorder* Add(SceneObject* o, const std::string& label) { return o->AddComponent<Recorder>(label); }
};

TEST_F(LifecycleTest, CreationRunsInsideTheCallAndFirstFrameBeforePerFrame) {
  SceneObject* o = engine->CreateObject("a");
  Add(o, "a");
  // Both steps are already in the list although no frame has run; the first frame then adds the
  // other three.
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable"}));
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"a:create", "a:enable", "a:first", "a:frame", "a:late"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInsideACreationStepAreCreatedBeforeItReturns) {
  auto tmplPath = WriteFile("child.json", R"({"object": {"name": "child", "components": [
      {"type": "Recorder", "fields": {"label": "copy"}}],
      "children": [{"name": "grand", "components": [{"type": "Recorder", "fields": {"label": "grand"}}]}]}})");
  SceneObject* o = engine->CreateObject("outer");
  Recorder* outer = o->AddComponent<Recorder>();
  outer->label = "outer-late";  // the creation step already ran with the default label
  events.clear();

  SceneObject* host = engine->CreateObject("host");
  auto* r = host->AddComponent<Recorder>();
  (void)r;
  events.clear();
  SceneObject* spawner = engine->CreateObject("spawner");
  // While the object is inactive, adding the component does not run its creation step. That leaves
  // time to set onCreate; on an active object the step would be over before the callback was
  // there.
  spawner->SetActive(false);
  Recorder* s = Add(spawner, "spawner");
  s->onCreate = [&](Recorder& self) {
    events.push_back("spawning");
    self.GetEngine().Instantiate(self.GetEngine().LoadTemplate(tmplPath));
    events.push_back("spawned");
  };
  spawner->SetActive(true);
  // The whole copy, parent before child, is created and enabled between the two markers. The
  // spawner's own enable comes last, because it waits for its creation step to return.
  EXPECT_EQ(events, (std::vector<std::string>{"spawner:create", "spawning", "copy:create", "copy:enable",
                                              "grand:create", "grand:enable", "spawned", "spawner:enable"}));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrameAndHandlesTestAsNone) {
  SceneObject* o = engine->CreateObject("doomed");
  Recorder* r = Add(o, "d");
  SceneObject* child = engine->CreateObject("child", o);
  // One handle each for the object, its component and its child: destroying the object must empty
  // all three.
  Ref<SceneObject> objectRef(o);
  Ref<Recorder> recorderRef(r);
  Ref<SceneObject> childRef(child);
  Step();
  events.clear();

  r->onFrame = [&](Recorder& self) {
    self.Destroy(&self.GetObject());
    self.Destroy(&self.GetObject());  // asking twice is harmless
    // Written after both requests, in the same step, so it tells whether the object is still
    // there. It also lives through the late step, and disable and destroyed follow at the end of
    // the frame.
    events.push_back(objectRef ? "alive-after-request" : "gone-too-early");
  };
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"d:frame", "alive-after-request", "d:late", "d:disable", "d:destroyed"}));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(childRef);
  // Reading through an emptied handle throws instead of touching freed memory.
  EXPECT_THROW(recorderRef->label, DestroyedObjectError);
  events.clear();
  Step();
  EXPECT_TRUE(events.empty());
}

TEST_F(LifecycleTest, DeactivationRunsDisableAndFirstFrameWaitsForActivation) {
  SceneObject* parent = engine->CreateObject("parent");
  SceneObject* child = engine->CreateObject("child", parent);
  // The parent is switched off before the component is added, so not even the creation step may
  // run. It comes later, inside the call that activates the parent.
  parent->SetActive(false);
  Add(child, "c");
  EXPECT_TRUE(events.empty()) << "an inactive object's components are not created";
  Step();
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c:create", "c:enable"}));
  parent->SetActive(false);
  EXPECT_EQ(events.back(), "c:disable");
  // The child's own flag never changed. Being active in the hierarchy also needs every ancestor to
  // be active.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, AComponentThatWaitedForItsFirstFrameStartsOnceItCanHoweverLongItWaited) {
  struct Way {
    const char* what;
    // Both functions get all three arguments, so that each way can use the ones it needs.
    std::function<void(SceneObject&holder, Recorder&waiting, SceneObject&elsewhere)> hold, release;
  };
  const Way ways[] = {
      {"disabled, then enabled", [](SceneObject&, Recorder& r, SceneObject&) { r.SetEnabled(false); },
       [](SceneObject&, Recorder& r, SceneObject&) { r.SetEnabled(true); }},
      {"its object deactivated, then activated", [](SceneObject& o, Recorder&, SceneObject&) { o.SetActive(false); },
       [](SceneObject& o, Recorder&, SceneObject&) { o.SetActive(true); }},
      {"under an inactive parent, then moved under an active one",
       [](SceneObject& o, Recorder&, SceneObject& elsewhere) {
         // Here `elsewhere` serves as the inactive parent. The release gives the holder a null
         // parent, which makes it a root again.
         elsewhere.SetActive(false);
         o.SetParent(&elsewhere);
       },
       [](SceneObject& o, Recorder&, SceneObject&) { o.SetParent(nullptr); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    events.clear();
    SceneObject* holder = engine->CreateObject("holder");
    SceneObject* elsewhere = engine->CreateObject("elsewhere");
    Recorder* waiting = Add(holder, "w");
    way.hold(*holder, *waiting, *elsewhere);
    // Half a second on hold, so a first frame that was only looked for right after creation would
    // have been missed by the time of the release.
    Step(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "w:first"), 0);
    events.clear();
    way.release(*holder, *waiting, *elsewhere);  // and nothing else is created meanwhile
    Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "w:first"), 1);
    // Both objects go before the next way begins, and the step is needed because destruction waits
    // for the end of a frame.
    engine->Destroy(holder);
    engine->Destroy(elsewhere);
    Step();
  }
}

// The counter shows which wait has been passed: 1 on starting, 2 after the next frame, 3 after the
// scaled wait, 4 after the real one. The routine keeps only the pointer, so the int must outlive
// each step that still runs.
Routine CountFrames(int* counter, float wait) {
  ++*counter;
  co_await NextFrame{};
  ++*counter;
  co_await WaitSeconds{wait};
  ++*counter;
  co_await WaitRealSeconds{wait};
  ++*counter;
}

TEST_F(LifecycleTest, RoutinesRunTheirFirstStepAtOnceAndStopWithTheirObject) {
  SceneObject* o = engine->CreateObject("r");
  Recorder* r = Add(o, "r");
  int counter = 0;
  RoutineHandle h = engine->StartRoutine(*r, CountFrames(&counter, 0.5f));
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(h.Running());
  Step();
  EXPECT_EQ(counter, 2);
  // The scaled wait of 0.5 s began in the frame before. 29 frames of 1/60 s fall just short of it
  // and the thirtieth reaches it.
  Step(29);  // 0.4833 s
  EXPECT_EQ(counter, 2);
  Step(1);
  EXPECT_EQ(counter, 3);

  o->SetActive(false);
  // The routine is now in its real-time wait of 0.5 s. A full second would take the counter to 4
  // if deactivation had only paused it.
  Step(60);
  EXPECT_EQ(counter, 3);
  EXPECT_FALSE(h.Running());
  o->SetActive(true);
  Step(60);
  EXPECT_EQ(counter, 3) << "a stopped routine does not come back with its object";
}

TEST_F(LifecycleTest, TimeScaleStretchesScaledWaitsButNotRealOnes) {
  SceneObject* o = engine->CreateObject("r");
  Recorder* r = Add(o, "r");
  int scaled = 0, real = 0;
  // The pointer is a parameter because parameters are copied into the coroutine's frame, while
  // captures would stay in the lambda object.
  auto waitScaled = [](int* n) -> Routine {
    co_await WaitSeconds{1.0f};
    ++*n;
  };
  auto waitReal = [](int* n) -> Routine {
    co_await WaitRealSeconds{1.0f};
    ++*n;
  };
  // At half speed, 60 frames are one real second but half a scaled one, so only the real wait
  // ends. After 120 frames the scaled second is full too.
  engine->GetTime().SetTimeScale(0.5f);
  engine->StartRoutine(*r, waitScaled(&scaled));
  engine->StartRoutine(*r, waitReal(&real));
  Step(60);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  Step(60);
  EXPECT_EQ(scaled, 1);

  engine->GetTime().SetTimeScale(0);
  int held = 0;
  engine->StartRoutine(*r, waitScaled(&held));
  // Ten real seconds for a wait of one, and it still must not end.
  Step(600);
  EXPECT_EQ(held, 0) << "time scale 0 holds a timed wait";
}

TEST_F(LifecycleTest, StoppingARoutineThroughItsHandle) {
  SceneObject* o = engine->CreateObject("r");
  Recorder* r = Add(o, "r");
  int counter = 0;
  // Without the stop, the next frame alone would raise the counter to 2, so a count still at 1
  // shows that nothing ran afterwards.
  RoutineHandle h = engine->StartRoutine(*r, CountFrames(&counter, 0));
  h.Stop();
  Step(5);
  EXPECT_EQ(counter, 1);
  EXPECT_FALSE(h.Running());
}

TEST_F(LifecycleTest, SearchesFollowRootOrderDepthFirstAndSkipInactive) {
  SceneObject* a = engine->CreateObject("a");
  SceneObject* a1 = engine->CreateObject("a1", a);
  SceneObject* a2 = engine->CreateObject("a2", a);
  SceneObject* b = engine->CreateObject("b");
  // Added in the reverse of the tree's order, so a search that merely returned components in the
  // order they were made would fail.
  Add(b, "b");
  Add(a2, "a2");
  Add(a1, "a1");
  Add(a, "a");
  auto labels = [](const std::vector<Recorder*>& all) {
    std::vector<std::string> out;
    for (auto* r : all) out.push_back(r->label);
    return out;
  };
  EXPECT_EQ(labels(engine->FindActive<Recorder>()), (std::vector<std::string>{"a", "a1", "a2", "b"}));
  a1->SetActive(false);
  EXPECT_EQ(labels(engine->FindActive<Recorder>()), (std::vector<std::string>{"a", "a2", "b"}));
  // The flag says whether inactive objects are included: with false a1 is missing, with true it is
  // back in its place among the children.
  EXPECT_EQ(labels(a->GetComponentsInChildren<Recorder>(false)), (std::vector<std::string>{"a", "a2"}));
  EXPECT_EQ(labels(a->GetComponentsInChildren<Recorder>(true)), (std::vector<std::string>{"a", "a1", "a2"}));
  // The search upwards starts at the object itself, and here it finds a component on an inactive
  // one. The object "deep" has no recorder, so its search goes on to its parent a2.
  EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "a1");
  SceneObject* deep = engine->CreateObject("deep", a2);
  EXPECT_EQ(deep->GetComponentInParent<Recorder>()->label, "a2");
}

// The index the engine keeps for per-frame lookups answers as a fresh search would,
// through every kind of change to the tree.
TEST_F(LifecycleTest, TheKeptIndexOfActiveComponentsFollowsEveryChange) {
  SceneObject* a = engine->CreateObject("a");
  SceneObject* b = engine->CreateObject("b");
  SceneObject* a1 = engine->CreateObject("a1", a);
  Recorder* ra = Add(a, "a");
  Add(b, "b");
  Recorder* ra1 = Add(a1, "a1");
  auto labels = [](const std::vector<Recorder*>& all) {
    std::vector<std::string> out;
    for (auto* r : all) out.push_back(r->label);
    return out;
  };
  auto indexed = [&] {
    std::vector<std::string> out;
    // The cast is sound because the index was asked for Recorder's own class.
    for (Component* c : engine->ActiveOf(Recorder::StaticClass())) out.push_back(static_cast<Recorder*>(c)->label);
    return out;
  };
  // The changes build on one another, so their order matters. a1 must leave a before a can move
  // under a1, or the tree would form a loop. By the end b holds a1, which holds a, so destroying b
  // takes all three and leaves only c.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing yet", [] {}},
      {"a new component", [&] { Add(engine->CreateObject("c"), "c"); }},
      {"a parent deactivated", [&] { a->SetActive(false); }},
      {"the parent activated", [&] { a->SetActive(true); }},
      {"a component disabled", [&] { ra->SetEnabled(false); }},
      {"a child moved to another parent", [&] { a1->SetParent(b); }},
      {"a root moved under a child", [&] { a->SetParent(a1); }},
      {"an object kept across loads", [&] { engine->KeepAcrossLoads(b); }},
      {"a component destroyed", [&] { engine->Destroy(ra1); }},
      {"an object destroyed", [&] { engine->Destroy(b); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    // Compared twice for each change, because a destruction takes effect only at the end of the
    // frame, and the index has to agree with a fresh search before and after that.
    EXPECT_EQ(indexed(), labels(engine->FindActive<Recorder>())) << "at once";
    Step();
    EXPECT_EQ(indexed(), labels(engine->FindActive<Recorder>())) << "after the frame";
  }
}

}  // namespace
}  // namespace rf::test
