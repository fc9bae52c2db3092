/*
 * Tests level links, which carry a whole level as text: the format digit "1" followed by base64url
 * of the zlib-compressed scene JSON. The fixture encodes shipped scenes through a real engine,
 * while small helpers build links by hand from any bytes, so that each layer of decoding can be
 * broken separately. Intact links must decode to the same scene and play as the file does. Links
 * that cannot be decoded throw LevelLinkError, whereas links that decode to an unacceptable level
 * are recorded as engine load failures.
 */
#include "kernel/level_link.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "app/game_setup.h"
#include "app/headless_runner.h"
#include "app/verify/level_verifier.h"
#include "base/base64_url.h"
#include "base/log.h"
#include "base/private_folder.h"
#include "flow/solution_scripts.h"
#include "kernel/engine.h"
#include "kernel/level_loader.h"

namespace rf::test {
namespace {

// Takes the bytes as they are, compressed or not, which lets a test place bad data behind a valid
// format digit and valid base64url.
std::string Link(const std::string& bytes) { return "1" + Base64Url::Encode(bytes); }

// compressBound gives the largest size the output may need; compress2 then overwrites size with
// the length it really used, and the resize cuts off the unused tail. Without that cut, zero bytes
// would follow the stream in the link.
std::string Deflated(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
            static_cast<uLong>(text.size()), 9);
  out.resize(size);
  return out;
}

std::string JsonLink(const std::string& json) { return Link(Deflated(json)); }

class LevelLinkTest : public ::testing::Test {
 protected:
  LevelLinkTest() : data("ropefall-link-test") {
    EngineOptions options;
    options.dataDir = data.Path();
    engine = CreateGameEngine(options);
  }
  // The file is read from the source tree, but the loader is also given the scene's path in the
  // assets.
  std::string Encode(const std::string& scenePath) {
    return EncodeLevelLink(LevelLoader::ParseFile(LevelVerifier::SourceFile(scenePath), scenePath), *engine);
  }

  // Members are destroyed in reverse order, so the folder must be declared before the engine that
  // uses it as its data directory: the engine is gone before the folder is. The log capture is
  // already in place when the constructor's body creates the engine.
  PrivateFolder data;
  std::unique_ptr<Engine> engine;
  LogCapture log;
};

// Plays a level's solution from its file and from its link: the same run.
class ShippedLevelLinkTest : public LevelLinkTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedLevelLinkTest, ItsLinkPlaysItsSolutionAsTheFileDoes) {
  const std::string scene = GetParam();
  for (const std::string& solution : {SolutionScripts::PathFor(scene), SolutionScripts::PathFor(scene, true)}) {
    const std::string input = LevelVerifier::SourceFile(solution);
    // A solution file that does not exist is passed over, so a level may have only one of the two
    // kinds.
    if (!std::filesystem::exists(input)) continue;
    SCOPED_TRACE(solution);
    HeadlessOptions file;
    file.scenePath = LevelVerifier::SourceFile(scene);
    file.inputPath = input;
    file.frames = 1200;
    // Copied after the input and frame count are set, so the two runs differ only in where the
    // level comes from. The scene path is cleared to leave the link as the sole source.
    HeadlessOptions link = file;
    link.scenePath.clear();
    link.levelLink = "https://example.org/ropefall/index.html#level=" + Encode(scene);
    const HeadlessResult fromFile = RunHeadless(file), fromLink = RunHeadless(link);
    // The loop below indexes both lists by the same i, so unequal lengths must end the test here.
    ASSERT_EQ(fromFile.scenes.size(), fromLink.scenes.size());
    ASSERT_FALSE(fromLink.scenes.empty());
    EXPECT_EQ(fromLink.scenes[0].path, kLevelLinkScene);
    EXPECT_EQ(fromFile.scenes[0].outcome, "win");
    for (size_t i = 0; i < fromFile.scenes.size(); ++i) {
      EXPECT_EQ(fromLink.scenes[i].outcome, fromFile.scenes[i].outcome);
      EXPECT_EQ(fromLink.scenes[i].stars, fromFile.scenes[i].stars);
    }
    EXPECT_EQ(fromLink.sounds, fromFile.sounds);
    EXPECT_EQ(fromLink.logError, fromFile.logError);
    EXPECT_TRUE(fromLink.loadFailures.empty());
  }
}

std::vector<std::string> ShippedLevels() {
  auto list = LevelVerifier::BuildList();
  // Needs a build list that is not empty, since erasing begin() of an empty vector is undefined.
  list.erase(list.begin());  // the boot scene
  return list;
}

// Each case is named after its scene file without folder or extension, such as level_01.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelLinkTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return std::filesystem::path(info.param).stem().string(); });

TEST_F(LevelLinkTest, TheBareTextTheLevelPartAndAWholeAddressReadAlike) {
  const std::string text = Encode("assets/scenes/level_01.json");
  // The bare text is the reference; the other forms must decode to equal JSON, including one with
  // another field before level= and one with blanks and a newline around it.
  const nlohmann::json scene = DecodeLevelLink(text);
  for (const std::string& given : {"level=" + text, "https://example.org/index.html#level=" + text,
                                   "index.html?x=1#from=me&level=" + text, "  " + text + "\n"}) {
    EXPECT_EQ(DecodeLevelLink(given), scene) << given;
  }
}

struct DamagedLink {
  const char* name;
  std::string link;
  std::string message;  // how the one message begins
};

TEST_F(LevelLinkTest, ADamagedOrHostileLinkIsRefusedWithOneMessage) {
  const std::string good = Encode("assets/scenes/level_01.json");
  // The format digit is taken off before decoding and Link puts it back. XOR with a nonzero mask
  // is certain to change the middle byte, so the base64url stays valid and only the compressed
  // stream is damaged.
  std::string flipped = Base64Url::Decode(good.substr(1)).value();
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "[";
  // The cuts are counted to reach one check each. Keeping 1 + 4 * 20 + 1 characters leaves 81
  // after the format digit, and a remainder of 1 modulo 4 encodes no bytes. The cut-short stream
  // instead keeps a multiple of four, so base64 decodes and the fault shows up in zlib. The bomb
  // is 64 MiB of spaces against a limit of 4 MiB. The nested text opens 100 brackets, and the
  // 65th, at column 65, is the first past the limit.
  const std::vector<DamagedLink> cases = {
      {"an empty text", "", "level link: it is empty"},
      {"an address without a level", "https://example.org/index.html#scene=2",
       "level link: the address has no level=... after its #"},
      {"another format", "2" + good.substr(1), "level link: it does not start with \"1\""},
      {"a character outside base64url", good.substr(0, 10) + "+" + good.substr(11),
       "level link: character 11 is not one a link holds"},
      {"a length no base64 text has", good.substr(0, 1 + 4 * 20 + 1), "level link: it is cut short"},
      {"a cut-short stream", good.substr(0, good.size() / 2 / 4 * 4 + 1),
       "level link: the compressed data is cut short"},
      {"a changed byte", Link(flipped), "level link: the compressed data is damaged"},
      {"bytes that are not compressed", Link("just some words, not zlib"),
       "level link: the compressed data is damaged"},
      {"bytes after the stream", Link(Deflated(R"({"objects": []})") + "tail"),
       "level link: bytes follow the end of the compressed data"},
      {"a zip bomb", Link(Deflated(std::string(64 << 20, ' '))), "level link: it inflates past 4194304 bytes"},
      {"text that is not JSON", JsonLink("{\"objects\": [}"),
       "level link: its level: line 1 column 14: not valid JSON"},
      {"JSON nested past the limit", JsonLink(deep), "level link: its level: line 1 column 65: nests deeper than 64"},
      {"a link past the longest", "1" + std::string(kLevelLinkChars + 2000, 'A'),
       "level link: it is 2099153 characters long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeLevelLink(c.link);
      // Reached only if decoding did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "decoded";
    } catch (const LevelLinkError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.substr(0, c.message.size()), c.message) << what;
    }
  }
}

// A link that decodes but is not a level within the loader's limits fails to load like
// a file would, and the scene that played stays.
TEST_F(LevelLinkTest, ALevelPastTheLoadersLimitsOrNamingFilesOutsideTheAssetsDoesNotLoad) {
  // 2000 objects with a comma and one without make 2001, so the first one over the limit has index
  // 2000, as the message says.
  std::string many = R"({"objects": [)";
  for (int i = 0; i < 2000; ++i) many += "{},";
  many += "{}]}";
  const std::vector<DamagedLink> cases = {
      {"more objects than a load builds", JsonLink(many),
       "assets/level-link.json: objects[2000]: one load builds at most"},
      {"a template climbing out", JsonLink(R"({"objects": [{"template": "../CMakeLists.txt"}]})"),
       "assets/level-link.json: objects[0].template: \"../CMakeLists.txt\" climbs out of its folder"},
      {"a template through assets/..", JsonLink(R"({"objects": [{"template": "assets/../CMakeLists.txt"}]})"),
       "assets/level-link.json: objects[0].template: the template cannot be loaded"},
      {"an absolute template", JsonLink(R"({"objects": [{"template": "/etc/passwd"}]})"),
       "assets/level-link.json: objects[0].template: \"/etc/passwd\" is not a relative path"},
      {"not a scene", JsonLink(R"([1, 2])"), "assets/level-link.json: expected an object with \"objects\""},
  };
  // A scene must be playing before the bad links arrive, so that there is an active path to
  // compare afterwards.
  engine->LoadSceneNow(1);
  const std::string playing = engine->ActiveScenePath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The engine's list of failures grows from case to case, so each case checks for exactly one
    // more and reads the last.
    const size_t failures = engine->LoadFailures().size();
    LoadLevelLinkNow(*engine, c.link);
    ASSERT_EQ(engine->LoadFailures().size(), failures + 1);
    const std::string& what = engine->LoadFailures().back();
    EXPECT_EQ(what.substr(0, c.message.size()), c.message) << what;
    EXPECT_EQ(engine->ActiveScenePath(), playing);
  }
}

TEST_F(LevelLinkTest, ALinkedLevelReloadsByItsPath) {
  LoadLevelLinkNow(*engine, Encode("assets/scenes/level_01.json"));
  ASSERT_TRUE(engine->LoadFailures().empty());
  const size_t objects = engine->SceneRoots().size();
  // Only the path is given this time, not the link text, so the engine must still find the linked
  // level under it. One frame is run before the outcome is checked.
  engine->LoadScenePath(kLevelLinkScene);
  engine->Frame(1.0f / 60);
  EXPECT_TRUE(engine->LoadFailures().empty());
  EXPECT_EQ(engine->ActiveScenePath(), kLevelLinkScene);
  EXPECT_EQ(engine->SceneRoots().size(), objects);
}

}  // namespace
}  // namespace rf::test
