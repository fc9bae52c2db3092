/*
 * Checks how GeneralInstaller fills marked fields and subscribes marked handlers. The field tests
 * load a level with a MonoDI component, whose presence lets the InjectedMono seekers be filled
 * while they are created, and then read the fields back. Markers carry labels, so that a result
 * tells which object it came from and in what order the search went. The handler test calls the
 * installer directly on a bus of its own and reads the order of calls from a shared list.
 */
#include "core/general_installer.h"

#include <list>
#include <string>
#include <vector>

#include "core/injected_mono.h"
#include "core/mono_di.h"
#include "core/signals/signal_bus.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Written by the handlers below and shared by the tests of this file, so SetUp clears it before
// each one.
std::vector<std::string> calls;

struct Ping : ISignal {
  int value = 0;
};
struct Pong : ISignal {};

// Has no tie to the component classes, so a field of this type can be matched only through what an
// instance implements.
class IMarker {
 public:
  virtual ~IMarker() = default;
};

class Marker : public Behaviour, public IMarker {
  RF_CLASS(Marker, Behaviour)

 public:
  std::string label;
};

// The level places it on an inactive object alone, so finding one proves that the search went into
// inactive children.
class Deep : public Behaviour {
  RF_CLASS(Deep, Behaviour)
};

// Fills one field of each shape from each search mark.
class Seeker : public InjectedMono {
  RF_CLASS(Seeker, InjectedMono)

 public:
  Ref<Marker> _get;
  std::vector<Ref<Marker>> _getAll;
  Ref<IMarker> _getInterface;
  Ref<Camera> _camera;                 // Get; set in the level, none on the object
  std::vector<Ref<Deep>> _noDeepHere;  // Get; set in the level, none on the object
  Ref<Marker> _child;
  std::vector<Ref<Marker>> _children;
  Ref<Deep> _inactiveChild;
  std::vector<Ref<Deep>> _activeDeep;
  Ref<Marker> _found;
  std::vector<Ref<Marker>> _foundAll;
};

class ListSeeker : public InjectedMono {
  RF_CLASS(ListSeeker, InjectedMono)

 public:
  std::list<Ref<Marker>> _getList;
  std::list<Ref<Marker>> _childList;
  std::list<Ref<Marker>> _findList;
  // Described after the three lists, so it is filled only if the installer carries on past a
  // refused field.
  Ref<Marker> _afterLists;
};

// One field with two marks, the search mark described first.
class DoubleMarked : public InjectedMono {
  RF_CLASS(DoubleMarked, InjectedMono)

 public:
  Ref<Marker> _both;
  Ref<Marker> _getAndFind;
};

class BaseHandler : public Behaviour {
  RF_CLASS(BaseHandler, Behaviour)

 public:
  void OnBasePing(Ping p) { calls.push_back("base:" + std::to_string(p.value)); }
};

class DerivedHandler : public BaseHandler {
  RF_CLASS(DerivedHandler, BaseHandler)

 public:
  void OnFirst(Ping p) { calls.push_back("first:" + std::to_string(p.value)); }
  void OnPong(Pong) { calls.push_back("pong"); }
  void OnSecond(const Ping& p) { calls.push_back("second:" + std::to_string(p.value)); }
};

RF_DEFINE_CLASS(Marker, "Marker") { d.Field("label", &Marker::label); }
RF_DEFINE_CLASS(Deep, "Deep") {}
RF_DEFINE_CLASS(Seeker, "Seeker") {
  d.Get("_get", &Seeker::_get);
  d.Get("_getAll", &Seeker::_getAll);
  d.Get("_getInterface", &Seeker::_getInterface);
  d.Get("_camera", &Seeker::_camera);
  d.Get("_noDeepHere", &Seeker::_noDeepHere);
  d.GetChild("_child", &Seeker::_child);
  d.GetChild("_children", &Seeker::_children);
  d.GetChild("_inactiveChild", &Seeker::_inactiveChild);
  d.GetChild("_activeDeep", &Seeker::_activeDeep);
  d.Find("_found", &Seeker::_found);
  d.Find("_foundAll", &Seeker::_foundAll);
}
RF_DEFINE_CLASS(ListSeeker, "ListSeeker") {
  d.Get("_getList", &ListSeeker::_getList);
  d.GetChild("_childList", &ListSeeker::_childList);
  d.Find("_findList", &ListSeeker::_findList);
  d.Get("_afterLists", &ListSeeker::_afterLists);
}
// Both fields are described in the reverse of the order in which the rules apply: Get before In,
// and Find before Get. The result therefore shows the rank of the rules and not the order of
// description.
RF_DEFINE_CLASS(DoubleMarked, "DoubleMarked") {
  d.Get("_both", &DoubleMarked::_both);
  d.In("_both", &DoubleMarked::_both);
  d.Find("_getAndFind", &DoubleMarked::_getAndFind);
  d.Get("_getAndFind", &DoubleMarked::_getAndFind);
}
RF_DEFINE_CLASS(BaseHandler, "BaseHandler") { d.Sub("OnBasePing", &BaseHandler::OnBasePing); }
// OnBasePing is not repeated here; it has to be reached through the description of the base class.
RF_DEFINE_CLASS(DerivedHandler, "DerivedHandler") {
  d.Sub("OnFirst", &DerivedHandler::OnFirst);
  d.Sub("OnPong", &DerivedHandler::OnPong);
  d.Sub("OnSecond", &DerivedHandler::OnSecond);
}

template <class Container>
std::vector<std::string> Labels(const Container& refs) {
  std::vector<std::string> out;
  for (const auto& r : refs) out.push_back(r ? r->label : "none");
  return out;
}

class GeneralInstallerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    // Types named in the level JSON are looked up in the registry, so they must be added before a
    // level is loaded. The handler classes are made through AddComponent and are not listed.
    auto& r = engine->Registry();
    r.Add<MonoDI>();
    r.Add<Marker>();
    r.Add<Deep>();
    r.Add<Seeker>();
    r.Add<ListSeeker>();
    r.Add<DoubleMarked>();
  }
  // The label goes into the JSON text as it is, so it must not hold quotes or backslashes.
  static std::string Marked(const std::string& label) {
    return R"({"type": "Marker", "fields": {"label": ")" + label + R"("}})";
  }
};

TEST_F(GeneralInstallerTest, SearchMarksFillSinglesAndArraysFromTheirPlaces) {
  // own1 and own2 stand on either side of the seeker, off is an inactive child with the only Deep,
  // and hidden is an inactive root. _camera and _noDeepHere start with values from the level, so
  // that a search without a match can be seen to keep the one and empty the other.
  LoadJson(R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}]},
    {"id": "far", "components": [{"type": "Camera"}, )" +
           Marked("far") + R"(]},
    {"id": "seeker", "components": [)" +
           Marked("own1") +
           R"(, {"type": "Seeker", "fields": {"_camera": {"ref": "far"}, "_noDeepHere": [{"ref": "off"}]}}, )" +
           Marked("own2") + R"(],
      "children": [
        {"id": "off", "active": false, "components": [)" +
           Marked("off-child") + R"(, {"type": "Deep"}]},
        {"id": "kid", "components": [)" +
           Marked("kid") + R"(], "children": [{"components": [)" + Marked("grandkid") + R"(]}]}]},
    {"id": "hidden", "active": false, "components": [)" +
           Marked("hidden") + R"(]}
  ]})");
  Seeker* s = engine->FindFirstActive<Seeker>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->_get->label, "own1");
  EXPECT_EQ(Labels(s->_getAll), (std::vector<std::string>{"own1", "own2"}))
      << "components after the seeker's own are there too: the scene is whole before creation";
  // IMarker has no label, so the reference is cast back to the class that has one.
  EXPECT_EQ(dynamic_cast<Marker*>(s->_getInterface.Get())->label, "own1");
  EXPECT_FALSE(s->_camera) << "nothing found overwrites a value set in the level";
  EXPECT_TRUE(s->_noDeepHere.empty()) << "an array with no match becomes an empty array";

  EXPECT_EQ(s->_child->label, "own1") << "the object itself comes first";
  EXPECT_EQ(Labels(s->_children), (std::vector<std::string>{"own1", "own2", "kid", "grandkid"}));
  EXPECT_TRUE(s->_inactiveChild) << "a single GetChild looks into inactive children";
  EXPECT_TRUE(s->_activeDeep.empty()) << "an array GetChild leaves them out";

  EXPECT_EQ(s->_found->label, "far");
  // off-child and hidden are missing because their objects are inactive. The rest follow the order
  // of the level, a parent before its children.
  EXPECT_EQ(Labels(s->_foundAll), (std::vector<std::string>{"far", "own1", "own2", "kid", "grandkid"}));
}

TEST_F(GeneralInstallerTest, ListFieldsAreRefusedWithTheirMessagesAndLeftAsTheyWere) {
  // The lists start with one, none and two entries, so any change by the installer would show in
  // the sizes checked below.
  LoadJson(
      R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}]},
    {"id": "m", "components": [)" +
      Marked("m") +
      R"(, {"type": "ListSeeker", "fields": {"_getList": [{"ref": "m"}], "_findList": [{"ref": "m"}, {"ref": "m"}]}}]}
  ]})");
  auto* s = engine->FindFirstActive<ListSeeker>();
  auto lines = log.Lines();
  std::vector<std::string> errors;
  for (const auto& line : lines) {
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  }
  // Each list field gives one error, in the order in which the fields are described. The texts are
  // compared exactly, including the different wording of the second.
  EXPECT_EQ(errors, (std::vector<std::string>{"No support for list", "Not support for list", "No support for list"}));
  EXPECT_EQ(s->_getList.size(), 1u);
  EXPECT_TRUE(s->_childList.empty());
  EXPECT_EQ(s->_findList.size(), 2u);
  EXPECT_EQ(s->_afterLists->label, "m") << "injection goes on with the next field";
}

TEST_F(GeneralInstallerTest, AFieldWithSeveralMarksIsFilledByTheFirstRuleAlone) {
  // The two objects carry different labels, so each result names its rule: In and Find would give
  // "system", Get would give "own".
  LoadJson(R"({"objects": [
    {"id": "System", "components": [{"type": "MonoDI"}, )" +
           Marked("system") + R"(]},
    {"id": "d", "components": [{"type": "DoubleMarked"}, )" +
           Marked("own") + R"(]}
  ]})");
  auto* d = engine->FindFirstActive<DoubleMarked>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_both->label, "system") << "In comes before Get";
  EXPECT_EQ(d->_getAndFind->label, "own") << "Get comes before Find, which would find the system's first";
}

TEST_F(GeneralInstallerTest, HandlersSubscribeOwnClassFirstAndUnsubscribeEveryCopy) {
  // No container is needed here, since the installer is handed the bus and the component directly.
  auto* h = engine->CreateObject("h")->AddComponent<DerivedHandler>();
  GeneralInstaller installer;
  SignalBus bus;
  installer.SubscribeSignals(bus, *h);
  // The second call is deliberate: it gives every handler two subscriptions, and the removal below
  // has to take both.
  installer.SubscribeSignals(bus, *h);
  bus.Fire(Ping{.value = 1}).Fire(Pong{});
  // Each round of subscriptions is complete before the next: the derived class in its order of
  // description, then the base class. Ping reaches 3 handlers twice, which makes six calls, and
  // Pong one handler twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1", "base:1", "first:1", "second:1", "base:1", "pong",
                                             "pong"}));
  // A single call must undo both rounds, which is why the counts have to be 0 and not 1 or more.
  installer.UnSubscribeSignals(bus, *h);
  EXPECT_EQ(bus.SubscriptionCount(typeid(Ping)), 0u);
  EXPECT_EQ(bus.SubscriptionCount(typeid(Pong)), 0u);
}

}  // namespace
}  // namespace rf::test
