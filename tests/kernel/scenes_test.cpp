/*
 * Checks how level files become objects, how scenes replace each other, how preferences survive
 * restarts and damage, and how tweens run. Scene tests write JSON files into the data folder, load
 * them at once or at the end of a frame, and look up the resulting roots by name. Preference tests
 * change the file on disk and build the engine anew, so the next read starts from what is there.
 * Errors are expected in the shared log while the engine keeps running.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/physics/body.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/preferences.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Holds one field of each kind that the level tests fill from JSON: plain values, a vector,
// references to an object and to a component, a list of references and a template.
class Tag : public Behaviour {
  RF_CLASS(Tag, Behaviour)

 public:
  int count = 0;
  float speed = 0;
  std::string text;
  bool flag = false;
  Vector3 point{0, 0, 0};
  Ref<SceneObject> other;
  Ref<Tag> otherTag;
  std::vector<Ref<SceneObject>> list;
  Template spawn;
};
// The names given here are the keys that level files use under "fields". A key that isn't among
// them is refused with an error naming this class.
RF_DEFINE_CLASS(Tag, "Tag") {
  d.Field("count", &Tag::count);
  d.Field("speed", &Tag::speed);
  d.Field("text", &Tag::text);
  d.Field("flag", &Tag::flag);
  d.Field("point", &Tag::point);
  d.Field("other", &Tag::other);
  d.Field("otherTag", &Tag::otherTag);
  d.Field("list", &Tag::list);
  d.Field("spawn", &Tag::spawn);
}

class ScenesTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A level file names components by type, so Tag has to be registered before loading. The other
    // components below are added from code and don't need it.
    engine->Registry().Add<Tag>();
  }
  // Searches only the roots and returns the first match, or null when there is none; children have
  // to be reached through their parent.
  SceneObject* Named(const std::string& name) {
    for (SceneObject* r : engine->Roots()) {
      if (r->Name() == name) return r;
    }
    return nullptr;
  }
};

TEST_F(ScenesTest, ASceneFileSetsFieldsAndResolvesReferencesInAnyOrder) {
  WriteFile("assets/t.json", R"({"object": {"name": "spawned"}})");
  // A template path is relative: to the assets folder, or, as here, to the scene's own folder.
  LoadJson(R"({"objects": [
    {"id": "a", "name": "A", "position": [1, 2], "rotation": 90, "components": [{"type": "Tag", "fields": {
       "count": 3, "speed": 1.5, "text": "hi", "flag": true, "point": [1, 2, 3],
       "other": {"ref": "b"}, "otherTag": {"ref": "b"}, "list": [{"ref": "b"}, {"ref": "a"}],
       "spawn": {"template": "assets/t.json"}}}]},
    {"id": "b", "name": "B", "active": false, "components": [{"type": "Tag"}],
     "children": [{"name": "B child", "layer": 4}]}
  ]})",
           (dataDir / "scene.json").string());
  SceneObject* a = Named("A");
  ASSERT_TRUE(a);
  Tag* tag = a->GetComponent<Tag>();
  EXPECT_EQ(tag->count, 3);
  EXPECT_FLOAT_EQ(tag->speed, 1.5f);
  EXPECT_EQ(tag->text, "hi");
  EXPECT_TRUE(tag->flag);
  EXPECT_EQ(tag->point, Vector3(1, 2, 3));
  // The same id "b" gives the object for one field and its Tag for the next, depending on the
  // field's type. B comes later in the file than A and is inactive, and neither keeps it from
  // being found.
  EXPECT_EQ(tag->other.Get(), Named("B"));
  EXPECT_EQ(tag->otherTag.Get(), Named("B")->GetComponent<Tag>());
  ASSERT_EQ(tag->list.size(), 2u);
  // An object may refer to itself: the second entry names "a", the object that holds the list.
  EXPECT_EQ(tag->list[1].Get(), a);
  EXPECT_NEAR(a->GetTransform().Angle(), 90.0f, 1e-4f);
  EXPECT_FALSE(Named("B")->ActiveSelf());
  EXPECT_EQ(Named("B")->GetTransform().GetChild(0)->GetObject().Layer(), 4);
  SceneObject* copy = engine->Instantiate(tag->spawn);
  EXPECT_EQ(copy->Name(), "spawned");
}

struct BadLevel {
  const char* name;
  std::string json;
  std::string message;
};

TEST_F(ScenesTest, ALevelFileWithAnErrorFailsWithOneMessageNamingTheFileAndThePlace) {
  // Each message starts with the file and the path to the faulty place. For the bad JSON that is a
  // column: the closing bracket that comes where the inner object should end is the 28th
  // character.
  const std::vector<BadLevel> cases = {
      {"bad JSON", "{\"objects\": [ {\"name\": \"x\" ]}", "level.json: line 1 column 28: not valid JSON"},
      {"unknown component", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
       "level.json: objects[0].components[0]: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"components": [{"type": "Tag", "fields": {"cuont": 1}}]}]})",
       "level.json: objects[0].components[0].fields.cuont: unknown field \"cuont\" of Tag"},
      {"wrong type", R"({"objects": [{"components": [{"type": "Tag", "fields": {"count": "three"}}]}]})",
       "level.json: objects[0].components[0].fields.count: expected a whole number, got the text \"three\""},
      {"missing id", R"({"objects": [{"components": [{"type": "Tag", "fields": {"other": {"ref": "ghost"}}}]}]})",
       "level.json: objects[0].components[0].fields.other: no object has the id \"ghost\""},
      {"missing template", R"({"objects": [{"template": "assets/none.json"}]})",
       "level.json: objects[0].template: the template cannot be loaded: assets/none.json: cannot open the file"},
      {"unknown object key", R"({"objects": [{"nmae": "x"}]})", "level.json: objects[0]: unknown key \"nmae\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = WriteFile("level.json", c.json);
    engine->Registry();
    std::string message;
    try {
      LevelLoader loader(*engine);
      // The second name is the one shown in messages, so the expected texts don't depend on where
      // the data folder is.
      loader.LoadSceneJson("level.json", LevelLoader::ParseFile(path, "level.json"));
    } catch (const LevelError& e) {
      message = e.what();
    }
    // Compares only the beginning, so a message may go on with further detail. If nothing is
    // thrown the message stays empty and the comparison fails.
    EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
    // The cases share one engine, so objects left by one broken file would also spoil the next
    // case.
    EXPECT_TRUE(engine->Roots().empty()) << "nothing of a broken file stays in the scene";
  }
}

TEST_F(ScenesTest, ASceneThatCannotBeLoadedIsLoggedAndTheCurrentSceneStays) {
  std::string good = WriteFile("good.json", R"({"objects": [{"name": "kept", "keep": true}, {"name": "plain"}]})");
  std::string bad = WriteFile("bad.json", R"({"objects": [{"components": [{"type": "Nope"}]}]})");
  // The order in this list gives the build indexes: 0 is the good scene, 1 the bad one.
  WriteFile("build.json", "{\"scenes\": [\"" + good + "\", \"" + bad + "\"]}");
  engine->LoadBuildList((dataDir / "build.json").string());
  engine->LoadSceneNow(0);
  ASSERT_TRUE(Named("plain"));
  // LoadScene only asks for the load, which happens in the next step, while LoadSceneNow replaces
  // the scene before it returns.
  engine->LoadScene(1);
  EXPECT_TRUE(Named("plain")) << "the load waits for the end of the frame";
  Step();
  EXPECT_TRUE(Named("plain")) << "the current scene plays on";
  EXPECT_TRUE(Named("kept"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: objects[0].components[0]: unknown component type \"Nope\""));
  EXPECT_EQ(engine->ActiveSceneIndex(), 0);
  ASSERT_EQ(engine->LoadFailures().size(), 1u);
  EXPECT_EQ(engine->ScenesLoaded(), 1) << "a scene that never loaded was not played";
  SceneObject* before = Named("plain");
  engine->LoadSceneNow(0);
  EXPECT_NE(Named("plain"), before) << "a good scene still replaces the current one";
  EXPECT_TRUE(Named("kept"));
  // An index outside the build list is reported by the call itself, with no step in between.
  engine->LoadScene(7);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no scene at build index 7"));
}

TEST_F(ScenesTest, ASceneLoadDestroysTheOldSceneWithItsDestructionSteps) {
  std::string first = WriteFile("one.json", R"({"objects": [{"name": "old", "components": [{"type": "Tag"}]}]})");
  std::string second = WriteFile("two.json", R"({"objects": [{"name": "new"}]})");
  engine->LoadScenePathNow(first);
  // The reference doesn't keep the component alive; it turns false once the old scene has been
  // destroyed.
  Ref<Tag> tag(Named("old")->GetComponent<Tag>());
  SceneObject* survivor = engine->CreateObject("survivor");
  // The survivor belongs to no scene file, so it stays only because of this call.
  engine->KeepAcrossLoads(survivor);
  engine->LoadScenePath(second);
  Step();
  EXPECT_FALSE(tag);
  EXPECT_TRUE(Named("new"));
  EXPECT_EQ(Named("survivor"), survivor);
  EXPECT_EQ(engine->Roots().back(), survivor) << "kept objects come after the scene's roots";
}

// Counts its per-frame steps.
class FrameCounter : public Behaviour {
  RF_CLASS(FrameCounter, Behaviour)

 public:
  // Static, so the count can still be read after the object that raised it is gone. It adds up
  // over all instances, and the test sets it back to zero before counting.
  static inline int frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};
RF_DEFINE_CLASS(FrameCounter, "FrameCounter") {}

// Creates an object from its destruction step, as a component dropping a keepsake would.
class Dropper : public Behaviour {
  RF_CLASS(Dropper, Behaviour)

 public:
  bool keep = false;
  // Static because the component that sets it is destroyed in the same step, and the test reads it
  // afterwards.
  static inline Ref<SceneObject> dropped;

 protected:
  void OnDestroyed() override {
    SceneObject* o = GetEngine().CreateObject(keep ? "kept keepsake" : "keepsake");
    // The object is marked as kept while the old scene is still being unloaded; that mark alone
    // decides whether it lives on.
    if (keep) GetEngine().KeepAcrossLoads(o);
    o->AddComponent<FrameCounter>();
    dropped = Ref<SceneObject>(o);
  }
};
RF_DEFINE_CLASS(Dropper, "Dropper") {}

TEST_F(ScenesTest, AnObjectCreatedWhileASceneUnloadsGoesWithItUnlessKept) {
  std::string first = WriteFile("one.json", R"({"objects": [{"name": "old"}]})");
  std::string second = WriteFile("two.json", R"({"objects": [{"name": "new"}]})");
  // Both passes drop an object during the unload and differ only in the mark. Unmarked, it has to
  // disappear with the old scene, although it didn't exist when the unloading began.
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    engine->LoadScenePathNow(first);
    Named("old")->AddComponent<Dropper>()->keep = keep;
    // Clears the reference of the pass before, so WasSet below can only be true if this pass's
    // destruction step ran.
    Dropper::dropped = {};
    engine->LoadScenePath(second);
    Step();
    // WasSet stays true after the object is gone, which tells an object that was created and
    // removed from one that was never created.
    ASSERT_TRUE(Dropper::dropped.WasSet()) << "the destruction step ran";
    EXPECT_EQ(static_cast<bool>(Dropper::dropped), keep);
    EXPECT_EQ(Named(keep ? "kept keepsake" : "keepsake") != nullptr, keep);
    // Reset after the load, so just the two frames that follow are counted: two for a kept object,
    // none for one that went.
    FrameCounter::frames = 0;
    Step(2);
    EXPECT_EQ(FrameCounter::frames, keep ? 2 : 0) << "a dropped object runs no steps";
    // A kept object outlives every load, so it has to be destroyed by hand.
    if (SceneObject* kept = Dropper::dropped.Get()) engine->Destroy(kept);
    Step();
  }
}

TEST_F(ScenesTest, PreferencesSurviveARestartAndADamagedFileReadsAsEmpty) {
  engine->Prefs().SetInt("CurrentScene", 4);
  engine->Prefs().SetInt("PlayerMoney", -7);
  // A new engine on the same data folder stands for a restart; the values can only come from the
  // file.
  MakeEngine();
  EXPECT_EQ(engine->Prefs().GetInt("CurrentScene", 1), 4);
  EXPECT_EQ(engine->Prefs().GetInt("PlayerMoney", 0), -7);
  EXPECT_EQ(engine->Prefs().GetInt("Haptic", 0), 0);

  std::string path = engine->Prefs().Path();
  // Four kinds of damage: text cut short, a list where an object belongs, text where a number
  // belongs, and a number too large for a 32-bit integer, whose limit is 2147483647. Each gives
  // the default of 1 for the scene.
  for (const char* damage : {"{\"CurrentScene\": 4", "[1, 2]", "{\"CurrentScene\": \"x\"}", "{\"a\": 99999999999}"}) {
    SCOPED_TRACE(damage);
    std::ofstream(path, std::ios::trunc) << damage;
    MakeEngine();
    EXPECT_EQ(engine->Prefs().GetInt("CurrentScene", 1), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
  }
  engine->Prefs().SetInt("Haptic", 1);
  MakeEngine();
  EXPECT_EQ(engine->Prefs().GetInt("Haptic", 0), 1) << "the next change replaces the damaged file";
}

TEST_F(ScenesTest, ADamagedPreferencesFileIsKeptBesideAsOneCopy) {
  std::string path = engine->Prefs().Path();
  // The second damage replaces the copy made of the first, so the copy has to match the latest one
  // each time.
  for (const char* damage : {"{\"CurrentScene\": 14, \"PlayerMoney\": 90", "{\"CurrentScene\": 3,"}) {
    SCOPED_TRACE(damage);
    std::ofstream(path, std::ios::trunc) << damage;
    MakeEngine();
    engine->Prefs().SetInt("Haptic", 1);
    engine->Prefs().Flush();  // before this test damages the file again behind the store
    std::ifstream kept(path + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damage);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as " + path + ".damaged"));
  }
  int copies = 0;
  // Matching by prefix also counts copies with something added to the name, so a numbered second
  // copy would show.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    copies += entry.path().filename().string().starts_with("preferences.json.damaged");
  EXPECT_EQ(copies, 1);
}

// Only the game writes the data folder: a link or a pipe where the preferences file
// should be is refused unread, logged, never copied aside, and the next change puts a
// file of the game's own in its place, leaving whatever the link named untouched.
TEST_F(ScenesTest, APreferencesFileThatIsALinkOrNoFileIsNeitherFollowedNorKept) {
  namespace fs = std::filesystem;
  const std::string path = engine->Prefs().Path();
  // A folder beside the one with the preferences, so the link targets are outside the game's own
  // data. The test removes it itself at the end.
  const fs::path outside = fs::path(path).parent_path().string() + "-outside";
  fs::create_directories(outside);
  const std::string secret = "root:x:0:0:root:/root:/bin/bash\n";
  // Valid preferences with a scene of 7: if the link were followed, the read below would give 7
  // and not the default of 1.
  const std::string valid = "{\"CurrentScene\": 7}";
  std::ofstream(outside / "passwd", std::ios::binary) << secret;
  std::ofstream(outside / "valid.json", std::ios::binary) << valid;
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* logged;
  };
  // Opening a pipe for reading waits until someone writes to it, so in the last case the kind of
  // file has to be checked without such a wait, or the test would hang.
  const std::vector<Case> cases = {
      {"a link to a file that is no JSON", [&] { fs::create_symlink(outside / "passwd", path); },
       "it is a symbolic link"},
      {"a link to preferences elsewhere", [&] { fs::create_symlink(outside / "valid.json", path); },
       "it is a symbolic link"},
      {"a dangling link", [&] { fs::create_symlink(outside / "none", path); }, "it is a symbolic link"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old engine goes first, so that nothing it still has to save can land on what is planted
    // next.
    engine.reset();
    // Removes a link itself and not its target, and does nothing when there is no file.
    fs::remove(path);
    c.plant();
    int errors = log.Count(LogLevel::Error);
    MakeEngine();
    EXPECT_EQ(engine->Prefs().GetInt("CurrentScene", 1), 1);
    // The log is shared by all cases and three of them expect the same text, so the count shows
    // that this start logged exactly one error.
    EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    // symlink_status looks at the entry itself. A plain exists would follow a link and miss a
    // dangling one left as the copy.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".damaged")));
    engine->Prefs().SetInt("Haptic", 1);
    engine->Prefs().Flush();
    // Here too the entry itself is checked, since a link to a regular file would pass if it were
    // followed.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  }
  std::ifstream kept(outside / "passwd");
  // Preferences were saved four times by now; a save written through a link would have changed one
  // of these two files.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), secret);
  std::ifstream other(outside / "valid.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), valid);
  fs::remove_all(outside);
}

TEST_F(ScenesTest, TweensMoveToTheirTargetInScaledTimeAndStopWithTheirObject) {
  SceneObject* o = engine->CreateObject("moving");
  bool done = false;
  engine->GetTweens().Move(o->GetTransform(), {3, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  engine->GetTweens().LocalRotate(o->GetTransform(), RotationZ(-170), 1.0f).SetEase(Ease::Linear);
  Step(30);
  // At 60 frames a second half the way is done, 1.5 of 3 units. One frame moves 0.05 units and
  // turns almost 3 degrees, so the tolerances allow for one frame more or less.
  EXPECT_NEAR(o->GetTransform().Position().x, 1.5f, 0.06f);
  // From 0 to -170 the short way is 170 degrees, with -85 at the middle; the other way round is
  // 190 and would pass through 95.
  EXPECT_NEAR(o->GetTransform().Angle(), -85.0f, 3.0f) << "the rotation takes the short way";
  EXPECT_FALSE(done);
  // One frame more than the 60 of the full second, so rounding in the added frame times can't
  // leave the tween just short of its end.
  Step(31);
  EXPECT_TRUE(done);
  EXPECT_NEAR(o->GetTransform().Position().x, 3.0f, 1e-4f);

  engine->GetTweens().Scale(o->GetTransform(), {2, 2, 2}, 1.0f);
  engine->Destroy(o);
  Step(5);
  // The count covers the finished move and rotation as well as the scaling, whose object was
  // destroyed before it could end.
  EXPECT_EQ(engine->GetTweens().Count(), 0u) << "a tween of a destroyed object stops without a word";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace rf::test
