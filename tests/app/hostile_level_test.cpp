/*
 * Writes level files that are broken, too large or reach outside their folder, and loads them in a
 * real game engine. Helpers assemble the JSON text, while the fixture owns the temporary folder,
 * the engine and a log capture. Tests compare the engine's growing list of load failures before
 * and after a load. A refused file must leave the playing scene alone, so several tests go on with
 * the same engine after a failure. Levels within the limits must load and build exactly what they
 * list.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "base/log.h"
#include "gameplay/rope.h"
#include "kernel/engine.h"
#include "kernel/level_limits.h"
#include "kernel/physics/body.h"
#include "tests/support/heaviest_level.h"

namespace rf::test {
namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Wraps one object, or several joined by commas, in a level. The opening is 13 characters long, so
// the content starts at column 14, and the columns in the expected messages rest on that.
std::string One(const std::string& object) { return R"({"objects": [)" + object + "]}"; }

std::string WithComponent(const std::string& type, const std::string& fields, const std::string& extra = "") {
  return One(R"({"name": "x")" + extra + R"(, "components": [{"type": ")" + type + R"(", "fields": {)" + fields +
             "}}]}");
}

struct HostileLevel {
  const char* name;
  std::string text;
  // The file, the place and the problem, as the one error message begins.
  std::string message;
};

// What a player, a level maker or a downloaded mod may put in a level file. Each case
// gives one error naming the file and the place, no crash and no abort, and the scene
// that was playing stays.
std::vector<HostileLevel> Cases() {
  // The level itself opens 2 levels, and each of the 150 repeats adds an object and a list. After
  // 31 repeats the depth is 2 + 62 = 64, so the next brace is one too deep, at column 13 + 31 * 14
  // + 1 = 448.
  const std::string deepChildren = One(Repeat(R"({"children": [)", 150) + "{}" + Repeat("]}", 150));
  // 1e39 is a valid double but above the largest float, about 3.4e38, so it must be caught before
  // it is narrowed; likewise 4294967297 would wrap to 1 in 32 bits. 1e400 does not fit a double
  // either, so parsing stops there, and the column must point to the number and not to a name with
  // the same digits: 13 + 19 + 14 + 1 = 47. The big file is 5 * 1048576 letters plus 27 characters
  // of JSON, 5242907 bytes. Index 2000 is the 2001st object, the first past the limit.
  return {
      {"a null template", One(R"({"template": null})"),
       "hostile.json: objects[0].template: expected a template path, got null"},
      {"a position past a float", One(R"({"position": [1e39, 0]})"),
       "hostile.json: objects[0].position: expected a number from -1e+06 to 1e+06, got 1e+39"},
      {"a rotation past a float", One(R"({"rotation": 1e39})"), "hostile.json: objects[0].rotation: expected a number"},
      {"a box collider's scale past a float",
       WithComponent("BoxCollider", R"("_size": [1, 1])", R"(, "scale": [1e39, 1])"),
       "hostile.json: objects[0].scale: expected a number"},
      {"a body's mass past a float", WithComponent("Body", R"("_mass": 1e39)"),
       "hostile.json: objects[0].components[0].fields._mass: expected a number"},
      {"a number past a double", One(R"({"position": [1e400, 0]})"),
       "hostile.json: line 1 column 28: not valid JSON: number overflow parsing '1e400'"},
      {"a number past a double whose digits a name holds before it",
       One(R"({"name": "1e400"}, {"position": [1e400, 0]})"),
       "hostile.json: line 1 column 47: not valid JSON: number overflow parsing '1e400'"},
      {"a file cut short", R"({"objects": [)",
       "hostile.json: line 1 column 14: not valid JSON: the text ends before its value does"},
      {"a stray bracket", One("}"), "hostile.json: line 1 column 14: not valid JSON: unexpected '}'"},
      {"an id on a component", One(R"({"components": [{"type": "Body", "id": "b"}]})"),
       "hostile.json: objects[0].components[0]: unknown key \"id\""},
      {"children nested past the limit", deepChildren, "hostile.json: line 1 column 448: nests deeper than 64 levels"},
      {"a name that is a number", One(R"({"name": -1})"),
       "hostile.json: objects[0]: \"name\" expects a text, got the number -1"},
      {"an id that is a list", One(R"({"id": ["a"]})"), "hostile.json: objects[0]: \"id\" expects a text, got a list"},
      {"an override that is not an object",
       One(R"({"template": "assets/templates/weight.json", "overrides": {"Weight": 5}})"),
       "hostile.json: objects[0].overrides.Weight: expected {name: value}, got the number 5"},
      {"overrides that are a list", One(R"({"template": "assets/templates/weight.json", "overrides": [1]})"),
       "hostile.json: objects[0]: \"overrides\" expects {TYPE: {fields}}"},
      {"a rope of a hundred thousand links",
       One(R"({"template": "assets/templates/rope.json", "overrides": {"Rope": {"_linksCount": 100000}}})"),
       "hostile.json: objects[0].overrides.Rope._linksCount: expected a number from -2.14748e+09 to 200, got 100000"},
      {"a hundred million spikes", WithComponent("SpriteRenderer", R"("_shape": "Spikes", "_spikeCount": 100000000)"),
       "hostile.json: objects[0].components[0].fields._spikeCount: expected a number from 0 to 256"},
      {"a layer past an int", One(R"({"layer": 4294967297})"),
       "hostile.json: objects[0].layer: expected a whole number from -2147483648 to 2147483647"},
      {"a template path naming the zero device", One(R"({"template": "/dev/zero"})"),
       "hostile.json: objects[0].template: \"/dev/zero\" is not a relative path"},
      {"a template path climbing out", One(R"({"template": "assets/../../../../etc/passwd"})"),
       "hostile.json: objects[0].template: \"assets/../../../../etc/passwd\" climbs out of its folder"},
      {"an image path outside the assets",
       WithComponent("SpriteRenderer", R"("_shape": "Image", "_image": "/etc/passwd")"),
       "hostile.json: objects[0].components[0].fields._image: \"/etc/passwd\" is not a relative path"},
      {"a material path climbing out", WithComponent("LineRenderer", R"("_material": "../../etc/passwd")"),
       "hostile.json: objects[0].components[0].fields._material: \"../../etc/passwd\" climbs out of its folder"},
      {"a template folder", One(R"({"template": "assets/templates"})"),
       "hostile.json: objects[0].template: the template cannot be loaded: assets/templates: is not a regular file"},
      {"a list field past the limit",
       WithComponent("PolygonCollider", R"("_points": [)" + Repeat("[0, 0], ", 2000) + "[1, 1]]"),
       "hostile.json: objects[0].components[0].fields._points: a list holds at most 1024 elements, this one 2001"},
      {"more objects than a load builds", One(Repeat("{}, ", 2000) + "{}"),
       "hostile.json: objects[2000]: one load builds at most 2000 objects"},
      {"a file past the size limit", One(R"({"name": ")" + std::string(5 << 20, 'x') + R"("})"),
       "hostile.json: is 5242907 bytes; a level file holds at most 4194304"},
  };
}

// A level of template copies: `count` of `path`, then `more` of one.json.
std::string Copies(const std::string& path, int count, int more = 0) {
  std::string objects;
  // Doubled braces are how fmt prints a single one. The separator is empty before entry 0, so the
  // list starts without a comma.
  for (int i = 0; i < count + more; ++i)
    objects += fmt::format(R"({}{{"template": "{}"}})", i ? ", " : "", i < count ? path : "one.json");
  return R"({"objects": [)" + objects + "]}";
}

// The folder serves both as the engine's data folder and as the place of the level files. The log
// capture exists before SetUp makes the engine, so tests compare error counts with an earlier
// count and not with zero.
class HostileLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("ropefall-hostile-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    EngineOptions options;
    options.dataDir = folder.string();
    engine = CreateGameEngine(options);
  }
  void TearDown() override {
    engine.reset();
    fs::remove_all(folder);
  }
  // Binary mode keeps the byte count exact. The unnamed stream closes at the end of its statement,
  // so the whole text is in the file before the caller loads it.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  // The load's error without the folder, or empty when it loaded.
  std::string Load(const std::string& name, const std::string& text) {
    // LoadFailures keeps earlier failures, so only a longer list means that this load failed. The
    // + 1 below drops the slash after the folder, which leaves a message that starts with the file
    // name, such as "link.json: objects[...".
    size_t failures = engine->LoadFailures().size();
    engine->LoadScenePathNow(Write(name, text));
    if (engine->LoadFailures().size() == failures) return "";
    return engine->LoadFailures().back().substr(folder.string().size() + 1);
  }
  int Count(const ClassInfo& cls) const {
    return static_cast<int>(engine->FindActive([&](const Component& c) { return c.Class().DerivesFrom(cls); }).size());
  }

  fs::path folder;
  std::unique_ptr<Engine> engine;
  LogCapture log;
};

TEST_F(HostileLevelTest, EachHostileFileGivesOneMessageWithTheFileAndThePlaceAndTheSceneStays) {
  // The name and path of this scene are the witness that no refused file replaced it or added
  // roots to it.
  std::string playing = Write("playing.json", R"({"objects": [{"name": "playing"}]})");
  engine->LoadScenePathNow(playing);
  ASSERT_EQ(engine->SceneRoots().size(), 1u);
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string path = Write("hostile.json", c.text);
    size_t failures = engine->LoadFailures().size();
    size_t errors = log.Count(LogLevel::Error);
    engine->LoadScenePathNow(path);
    ASSERT_EQ(engine->LoadFailures().size(), failures + 1) << "the file was loaded";
    std::string message = engine->LoadFailures().back();
    // Without its last 12 characters the path is the folder with its slash, so the expected text
    // begins with the full path the engine was given.
    std::string expected = path.substr(0, path.size() - std::string("hostile.json").size()) + c.message;
    EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
    EXPECT_EQ(log.Count(LogLevel::Error), errors + 1) << "one message";
    ASSERT_EQ(engine->SceneRoots().size(), 1u);
    EXPECT_EQ(engine->SceneRoots()[0]->Name(), "playing");
    EXPECT_EQ(engine->ActiveScenePath(), playing);
    // A frame after each refusal shows that the kept scene can still be played, not only that it
    // is listed.
    engine->Frame(1.0f / 60);
  }
}

// Within the loader's limits one by one, but together beyond what Box2D takes: the
// physics leaves the collider or joint out and says which object it was, the scene plays.
TEST_F(HostileLevelTest, ShapesBeyondThePhysicsAreLeftOutWithAMessageNamingTheObject) {
  auto body = [](const std::string& collider, const std::string& extra = "") {
    return One(R"({"name": "thing")" + extra + R"(, "components": [{"type": "Body", "fields": {"_mass": 1}}, )" +
               collider + "]}");
  };
  // A radius of 1e6 at scale 1e6 reaches 1e12 units, far past 100000, though each number alone is
  // accepted. The circle at 50000 is within that reach, but a radius of 0.01 is too small for such
  // an offset. The polygon's first two points are 0.001 apart and merge, which leaves two points
  // and no area. The joint's ref names the id of the object it sits on.
  const std::vector<HostileLevel> cases = {
      {"a circle whose inertia overflows",
       body(R"({"type": "CircleCollider", "fields": {"_radius": 1e6}})", R"(, "scale": 1e6)"),
       "The collider on \"thing\" reaches beyond 100000 units from its body"},
      {"a box whose inertia overflows",
       body(R"({"type": "BoxCollider", "fields": {"_size": [1e6, 1e6]}})", R"(, "scale": 1e6)"),
       "The collider on \"thing\" reaches beyond 100000 units"},
      {"a small circle far from its body",
       body(R"({"type": "CircleCollider", "fields": {"_radius": 0.01, "_offset": [50000, 0]}})"),
       "The collider on \"thing\" sits too far from its body for its size"},
      {"a polygon whose points weld into a line",
       body(R"({"type": "PolygonCollider", "fields": {"_points": [[0, 0], [0.001, 0], [100, 100]]}})"),
       "A polygon collider on \"thing\" has points that make no area"},
      {"a joint to its own body",
       R"({"objects": [{"id": "t", "name": "thing", "components": [{"type": "Body"}, {"type": "DistanceJoint", "fields": {"_connectedBody": {"ref": "t"}}}]}]})",
       "The distance joint on \"thing\" is connected to its own body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int errors = log.Count(LogLevel::Error);
    engine->LoadScenePathNow(Write("hostile.json", c.text));
    // Half a second of play. The error count may grow by only one over all of it, so the message
    // must not come again with each frame.
    for (int i = 0; i < 30; ++i) engine->Frame(1.0f / 60);
    EXPECT_TRUE(engine->LoadFailures().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
  }
}

// A symbolic link in the level's folder may point anywhere: files it leads to outside
// the assets folder and the level's own folder are refused before they are opened, so
// the message shows nothing of them. Links that stay inside work as the files would.
TEST_F(HostileLevelTest, SymbolicLinksOutOfTheLevelsFolderAreRefusedUnopened) {
  // A sibling of the level's folder whose path starts with the same characters. Comparing leading
  // text alone would take it for inside, so whole folder names have to count.
  const fs::path outside = folder.string() + "-outside";
  fs::create_directories(outside);
  // This is a valid template, so its refusal can come only from where it lies and not from its
  // content.
  std::ofstream(outside / "elsewhere.json", std::ios::binary) << R"({"object": {"name": "from elsewhere"}})";
  Write("inside.json", R"({"object": {"name": "inside"}})");
  fs::create_symlink("/etc/passwd", folder / "passwd.json");
  fs::create_symlink(outside / "elsewhere.json", folder / "elsewhere.json");
  // Here the link is a folder in the middle of the path, so looking only at the file at its end
  // would not find it.
  fs::create_symlink(outside, folder / "away");
  fs::create_symlink(folder / "inside.json", folder / "alias.json");
  const std::string leads = "leads out of the assets folder and the level's own folder through a symbolic link";
  const std::vector<std::pair<std::string, std::string>> refused = {
      {One(R"({"template": "passwd.json"})"), "hostile.json: objects[0].template: \"passwd.json\" " + leads},
      {One(R"({"template": "elsewhere.json"})"), "hostile.json: objects[0].template: \"elsewhere.json\" " + leads},
      {One(R"({"template": "away/elsewhere.json"})"),
       "hostile.json: objects[0].template: \"away/elsewhere.json\" " + leads},
      {WithComponent("SpriteRenderer", R"("_shape": "Image", "_image": "passwd.json")"),
       "hostile.json: objects[0].components[0].fields._image: \"passwd.json\" " + leads},
  };
  for (const auto& [text, message] : refused) {
    SCOPED_TRACE(message);
    size_t failures = engine->LoadFailures().size();
    engine->LoadScenePathNow(Write("hostile.json", text));
    ASSERT_EQ(engine->LoadFailures().size(), failures + 1);
    const std::string error = engine->LoadFailures().back();
    // The message is compared whole and not by its beginning, so a single word from the target
    // file would fail the test.
    EXPECT_EQ(error.substr(folder.string().size() + 1),
              message + "; level data names files in the assets folder or its own folder");
  }
  engine->LoadScenePathNow(Write("fine.json", One(R"({"template": "alias.json"})")));
  ASSERT_EQ(engine->SceneRoots().size(), 1u);
  EXPECT_EQ(engine->SceneRoots()[0]->Name(), "inside");
  fs::remove_all(outside);
}

// The heaviest level the limits allow: every rope link, body and object they let
// through. It loads, builds all of it and plays; one link or one body more is refused.
TEST_F(HostileLevelTest, TheHeaviestLevelWithinTheLimitsLoadsAndOneMoreIsRefused) {
  ASSERT_EQ(Load("heaviest.json", HeaviestLevel()), "");
  for (int i = 0; i < 3; ++i) engine->Frame(1.0f / 60);
  size_t objects = 0;
  for (SceneObject* root : engine->SceneRoots()) {
    if (root->Name().find(" line") == std::string::npos)  // the ropes' drawing, made as they run
      objects += root->GetComponentsInChildren<Transform>(true).size();
  }
  // The ropes build their links themselves and the file does not list them, so they come on top of
  // the object limit.
  EXPECT_EQ(objects, static_cast<size_t>(LevelLimits::kObjects + LevelLimits::kRopeLinks))
      << "the file's and the links";
  EXPECT_EQ(Count(Body::StaticClass()), LevelLimits::kBodies);
  int links = 0;
  for (Rope* rope : engine->FindActive<Rope>()) links += static_cast<int>(rope->ConnectedLinks().size());
  EXPECT_EQ(links, LevelLimits::kRopeLinks);

  const int ropes = kHeaviestRopes, loose = kHeaviestLooseBodies;
  const std::string oneLinkMore = Load("link.json", RopeLevel(ropes + 1, kHeaviestRopeLinks, 0));
  // Searching back from position 0 can match only at the start, so 0 means that the error begins
  // with this text. Counting from 0, the extra rope would have index `ropes` if the ropes came
  // first; one object stands before them, hence `ropes` + 1.
  EXPECT_EQ(oneLinkMore.rfind(fmt::format("link.json: objects[{}]: the ropes of one load make at most {} links",
                                          ropes + 1, LevelLimits::kRopeLinks),
                              0),
            0u)
      << oneLinkMore;
  const std::string oneBodyMore = Load("body.json", RopeLevel(ropes, kHeaviestRopeLinks, loose + 1));
  // The refused body comes after that first object, all the ropes and `loose` accepted bodies,
  // which gives the index ropes + loose + 1.
  EXPECT_EQ(oneBodyMore.rfind(fmt::format("body.json: objects[{}]: one load builds at most {} bodies",
                                          ropes + loose + 1, LevelLimits::kBodies),
                              0),
            0u)
      << oneBodyMore;
  EXPECT_EQ(Count(Body::StaticClass()), LevelLimits::kBodies) << "the refused files left the level as it was";
}

// Objects count once each, whether a level lists them, a template copies them or
// templates of templates fan them out.
TEST_F(HostileLevelTest, EachObjectCountsOnceWhereverItComesFrom) {
  Write("one.json", R"({"object": {"name": "one"}})");
  Write("fan0.json", R"({"object": {}})");
  // Each fan is one object holding two copies of the fan before, so fan k builds 2^(k+1) - 1
  // objects: 1 for fan0, 3 for fan1, 1023 for fan9 and 2047 for fan10. A level with a single entry
  // can thus pass the limit.
  for (int k = 1; k <= 10; ++k)
    Write(fmt::format("fan{}.json", k),
          fmt::format(R"({{"object": {{"children": [{{"template": "fan{0}.json"}}, {{"template": "fan{0}.json"}}]}}}})",
                      k - 1));
  struct Case {
    const char* name;
    std::string level;
    int objects;  // 0: refused
  };
  // An entry that places a template adds no object of its own. One fan9 and 977 copies of one.json
  // make 1023 + 977 = 2000, exactly the limit, and one copy more is refused.
  const std::vector<Case> cases = {
      {"a thousand and one copies", Copies("one.json", 1001), 1001},
      {"copies up to the limit", Copies("one.json", LevelLimits::kObjects), LevelLimits::kObjects},
      {"one copy past the limit", Copies("one.json", LevelLimits::kObjects + 1), 0},
      {"1023 objects fanned out", Copies("fan9.json", 1), 1023},
      {"1023 objects fanned out, and 977 more", Copies("fan9.json", 1, 977), LevelLimits::kObjects},
      {"1023 objects fanned out, and 978 more", Copies("fan9.json", 1, 978), 0},
      {"2047 objects fanned out", Copies("fan10.json", 1), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = Load("copies.json", c.level);
    if (c.objects == 0) {
      EXPECT_NE(error.find(fmt::format("one load builds at most {} objects", LevelLimits::kObjects)), std::string::npos)
          << error;
      // A refused level leaves the scene of an earlier case in place, so there is nothing of this
      // case to count.
      continue;
    }
    EXPECT_EQ(error, "");
    size_t built = 0;
    for (SceneObject* root : engine->SceneRoots()) built += root->GetComponentsInChildren<Transform>(true).size();
    EXPECT_EQ(built, static_cast<size_t>(c.objects));
  }
}

// An error inside a template names the level file, then each template down to the place.
TEST_F(HostileLevelTest, ATemplateThatPlacesItselfStopsAtTheNestingLimit) {
  // The template contains itself, so expanding it would never end without a limit on depth. The
  // test searches for the text anywhere in the message, because the names of the files come before
  // it.
  Write("self.json", R"({"object": {"template": "self.json"}})");
  engine->LoadScenePathNow(Write("hostile.json", One(R"({"template": "self.json"})")));
  ASSERT_EQ(engine->LoadFailures().size(), 1u);
  EXPECT_NE(engine->LoadFailures().back().find("templates nest too deeply (does one include itself?)"),
            std::string::npos)
      << engine->LoadFailures().back();
  EXPECT_TRUE(engine->SceneRoots().empty());
}

TEST_F(HostileLevelTest, AnErrorInsideATemplateNamesTheChainOfFiles) {
  Write("inner.json", R"({"object": {"children": [{"name": "a"}, {"name": "b", "bogus": 1}]}})");
  Write("outer.json", R"({"object": {"children": [{"template": "inner.json"}]}})");
  Write("bad_rope.json", R"({"object": {"components": [{"type": "DefaultRope", "fields": {"_linksCount": "many"}}]}})");
  // In the first case an empty object takes index 0, so the chain goes from objects[1] to the
  // first child in outer.json and on to the second child in inner.json, which has the unknown key.
  // Each file adds its name and the place within it. The third text stops at "expected" and leaves
  // the words after it open.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"objects": [{}, {"template": "outer.json"}]})",
       "chain.json: objects[1].template: outer.json: object.children[0].template: inner.json: "
       "object.children[1]: unknown key \"bogus\""},
      {R"({"objects": [{"template": "inner.json"}]})",
       "chain.json: objects[0].template: inner.json: object.children[1]: unknown key \"bogus\""},
      {R"({"objects": [{"template": "bad_rope.json"}]})",
       "chain.json: objects[0].template: bad_rope.json: object.components[0].fields._linksCount: expected"},
  };
  for (const auto& [level, message] : cases) {
    const std::string error = Load("chain.json", level);
    EXPECT_EQ(error.substr(0, message.size()), message) << error;
  }
}

}  // namespace
}  // namespace rf::test
