// The level editor driven as a player drives it: presses and drags of the pointer on the
// palette, the props and their handles, and the bar's buttons.
#include "flow/editor/level_editor.h"

#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/file_system.h"
#include "flow/editor/editor_launcher.h"
#include "flow/flow_fixture.h"
#include "flow/hint_ghost.h"
#include "flow/start_menu.h"
#include "kernel/audio/audio.h"
#include "kernel/level_compactor.h"
#include "kernel/level_limits.h"
#include "kernel/level_link.h"
#include "kernel/text/texts.h"
#include "kernel/ui/button.h"

namespace rf::test {
namespace {

// Drives the editor through screen positions: UiCentre finds buttons by name, Screen turns a point
// of the level into a pointer position, and Play runs the resulting script. The results are then
// read from the editor's document, its message or the saved file.
class LevelEditorTest : public FlowFixture {
 protected:
  // The null argument is the solver, which these tests do without. The steps give the editor
  // frames to build its picture and buttons before a script looks for them. After MakeEngine() a
  // test has to open again and use the new reference.
  LevelEditor& Open(const std::string& path) {
    LevelEditor& editor = LevelEditor::Start(*engine, path, nullptr);
    Step(2);
    return editor;
  }
  // No test writes this file before pressing SAVE, so opening the path for the first time gives a
  // new level.
  std::string LevelPath() const { return (dataDir / "levels" / "mine.json").string(); }
  Vector2 Screen(Vector2 world) const { return ScreenOf({world.x, world.y, 0}); }
  Vector2 UiCentre(const std::string& name) const {
    SceneObject* object = FindNamed(name);
    // A missing button ends the test with its name in the message instead of a null dereference.
    if (!object) throw std::runtime_error("no object \"" + name + "\"");
    return object->GetComponent<UiRect>()->ScreenBounds().Center();
  }
  // A press at one point, a move over a few frames, and a release at the other.
  static std::string Drag(Vector2 from, Vector2 to) {
    // Each script line is a frame, an action and a point. The press is on frame 1, the moves on
    // frames 2 to 5 at 1/4, 2/4, 3/4 and 4/4 of the way, and the release on frame 6. From x 0 to x
    // 8 the moves are at 2, 4, 6 and 8, so the pointer is at its goal before it lets go.
    std::string s = fmt::format("1 press {} {}\n", from.x, from.y);
    for (int i = 1; i <= 4; ++i) {
      const Vector2 p = from + (to - from) * (static_cast<float>(i) / 4);
      s += fmt::format("{} move {} {}\n", i + 1, p.x, p.y);
    }
    return s + fmt::format("6 release {} {}\n", to.x, to.y);
  }
  void Press(const std::string& button) { Play(Tap(UiCentre(button)), 2); }
  // Gives the highest index of that kind, or nothing when there is none. A prop just placed is
  // found this way without knowing its index. The index is good only until objects are removed or
  // brought back, so look it up again after such a step.
  std::optional<size_t> Last(const LevelEditor& editor, PropKind kind) const {
    std::optional<size_t> found;
    for (size_t i = 0; i < editor.Document().Count(); ++i) {
      if (editor.Document().KindAt(i) == kind) found = i;
    }
    return found;
  }
  std::string FileText(const std::string& path) const {
    // Binary mode keeps line ends as they are on disk, which the byte comparisons rely on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(LevelEditorTest, PlaceMoveTurnResizeDeleteUndoAndRedo) {
  LevelEditor& editor = Open(LevelPath());
  // The new level has no platform, so the one found after the drag must be the one dragged in.
  ASSERT_FALSE(Last(editor, PropKind::Platform));

  Play(Drag(UiCentre("Palette BOUNCE"), Screen({1.5f, -2})), 2);
  auto platform = Last(editor, PropKind::Platform);
  ASSERT_TRUE(platform) << "the prop dragged from the palette was not placed";
  EXPECT_EQ(editor.Document().PositionOf(*platform), Vector2(1.5f, -2));
  EXPECT_TRUE(FindNamed("Bouncing platform", false)) << "the level picture does not show it";
  EXPECT_EQ(editor.Selection(), platform);

  // Moved by its body, snapped to the grid.
  Play(Drag(Screen({1.5f, -2}), Screen({-1.1f, 0.9f})), 2);
  // The drop at (-1.1, 0.9) goes to the nearest grid point, (-1, 1).
  EXPECT_EQ(editor.Document().PositionOf(*platform), Vector2(-1, 1));

  // Turned by the handle above it: the pointer to its right turns it a quarter clockwise.
  PropBox box = editor.Document().BoxOf(*platform);
  // The handle starts straight above the centre, at 90 degrees, and ends straight to the right, at
  // 0. Angles grow counterclockwise, so the change is -90.
  Play(Drag(Screen(box.TurnHandle()), Screen(box.centre + Vector2(2, 0))), 2);
  EXPECT_FLOAT_EQ(editor.Document().RotationOf(*platform), -90);

  // Sized by its corner: twice as far from the centre, twice the size.
  box = editor.Document().BoxOf(*platform);
  // The box was read again because the turn moved its handles. Doubling the corner's offset from
  // the centre takes the platform from 1 by 1 to 2 by 2; the tolerance allows for a size that is
  // not exactly 2.
  const Vector2 corner = box.SizeHandle();
  Play(Drag(Screen(corner), Screen(box.centre + 2.0f * (corner - box.centre))), 2);
  EXPECT_NEAR(editor.Document().SizeOf(*platform).x, 2, 0.11);
  EXPECT_NEAR(editor.Document().SizeOf(*platform).y, 2, 0.11);

  // DEL works on the selection, which has stayed on the platform since it was placed.
  Press("Editor DEL button");
  EXPECT_FALSE(Last(editor, PropKind::Platform));

  // Back through every step and forward again.
  Press("Editor UNDO button");
  // There are five steps to undo: place, move, turn, size and delete, each drag being one step
  // however many moves it has. The first UNDO brings the platform back at size 2. The next three
  // take back size, turn and move, which leaves it at (1.5, -2), and the fifth takes back the
  // placing. Two REDOs then repeat the place and the move.
  ASSERT_TRUE(Last(editor, PropKind::Platform));
  EXPECT_NEAR(editor.Document().SizeOf(*Last(editor, PropKind::Platform)).x, 2, 0.11);
  Press("Editor UNDO button");
  Press("Editor UNDO button");
  Press("Editor UNDO button");
  EXPECT_EQ(editor.Document().PositionOf(*Last(editor, PropKind::Platform)), Vector2(1.5f, -2));
  Press("Editor UNDO button");
  EXPECT_FALSE(Last(editor, PropKind::Platform));
  Press("Editor REDO button");
  Press("Editor REDO button");
  EXPECT_EQ(editor.Document().PositionOf(*Last(editor, PropKind::Platform)), Vector2(-1, 1));
}

TEST_F(LevelEditorTest, ARopeIsLengthenedByItsHandle) {
  LevelEditor& editor = Open(LevelPath());
  // The new level comes with a rope, so the optional holds a value here.
  const size_t rope = *Last(editor, PropKind::Rope);
  const int links = editor.Document().LinksOf(rope);
  const PropBox box = editor.Document().BoxOf(rope);
  Play(Tap(Screen(box.centre)), 2);
  ASSERT_EQ(editor.Selection(), rope);
  // The length handle lies below the rope's box by the same gap that the turn handle has above
  // other props. The point is given in the box's own coordinates, so ToWorld accounts for where
  // the box lies.
  const Vector2 handle = box.ToWorld({0, -box.half.y - PropBox::kTurnHandleGap});
  // Pulling down by three link lengths adds three links.
  Play(Drag(Screen(handle), Screen(handle - Vector2(0, 3 * LevelEditor::kLinkLength))), 2);
  EXPECT_EQ(editor.Document().LinksOf(rope), links + 3);
}

TEST_F(LevelEditorTest, ATapSelectsAPropOffTheGridWithoutMovingIt) {
  const std::string path = WriteFile("off_grid.json", R"({"objects": [
    {"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"template": "assets/templates/system.json"},
    {"template": "assets/templates/finish_cup.json", "position": [0.13, -5.07]}]})");
  LevelEditor& editor = Open(path);
  const std::string before = editor.Document().Text();
  // The cup is object 2, after the camera and the system template. A tap treated as a tiny drag
  // would snap it from (0.13, -5.07) to the grid, which the text comparison below would show.
  Play(Tap(Screen(editor.Document().BoxOf(2).centre)), 2);
  EXPECT_EQ(editor.Selection(), 2u);
  EXPECT_EQ(editor.Document().Text(), before);
  EXPECT_FALSE(editor.Dirty());
}

TEST_F(LevelEditorTest, SavedFilesOpenAgainAndSaveTheSameBytes) {
  LevelEditor& editor = Open(LevelPath());
  Play(Drag(UiCentre("Palette STAR"), Screen({2, 1})), 2);
  EXPECT_TRUE(editor.Dirty());
  Press("Editor SAVE button");
  ASSERT_TRUE(FileSystem::Exists(LevelPath())) << editor.View().Message();
  EXPECT_FALSE(editor.Dirty());
  const std::string saved = FileText(LevelPath());
  EXPECT_EQ(saved, editor.Document().Text());

  // A new engine keeps nothing of the first editor in memory, so the layout below can only come
  // from disk.
  MakeEngine();
  LevelEditor& again = Open(LevelPath());
  EXPECT_EQ(again.Document().Text(), saved);
  EXPECT_TRUE(Last(again, PropKind::Star));
  // Nothing was changed since opening, so this save shows that reading and writing a file alters
  // none of its bytes.
  Press("Editor SAVE button");
  EXPECT_EQ(FileText(LevelPath()), saved);
}

TEST_F(LevelEditorTest, UnsavedChangesComeBackWhenTheFileIsOpenedAgain) {
  {
    LevelEditor& editor = Open(LevelPath());
    // The file is saved before the fan is added, so the fan exists only among the unsaved changes
    // and cannot come back from the file itself.
    Press("Editor SAVE button");
    Play(Drag(UiCentre("Palette FAN"), Screen({-2, -3})), 2);
    ASSERT_TRUE(editor.Dirty());
  }
  MakeEngine();  // the window closed without a save
  LevelEditor& again = Open(LevelPath());
  EXPECT_TRUE(Last(again, PropKind::Fan)) << again.View().Message();
  EXPECT_TRUE(again.Dirty());
  // The changes brought back count as one step on top of the file's own layout.
  Press("Editor UNDO button");
  EXPECT_FALSE(Last(again, PropKind::Fan)) << "one undo goes back to the file";
}

TEST_F(LevelEditorTest, TestPlayStartsAtOnceAndComesBackToTheSameLayout) {
  LevelEditor& editor = Open(LevelPath());
  // The spikes make this layout differ from a plain new level, so coming back to a fresh level
  // instead of this one would be noticed.
  Play(Drag(UiCentre("Palette SPIKES"), Screen({-3, -4})), 2);
  const std::string layout = editor.Document().Text();
  Press("Editor PLAY button");
  ASSERT_TRUE(editor.Playing());
  EXPECT_TRUE(FindNamed("Level UI", false)) << "test play is the whole level, interface and all";
  // Tap to start and let the weight fall: the rope is cut.
  Play(Tap({270, 300}), 30);
  // The level stands still until the first tap, so a swipe made before it would not show a cut in
  // a running level.
  EXPECT_FALSE(engine->SimulationHeld()) << "the start tap did not start the level";
  // The swipe crosses the rope at height 1.5. Play ends early once the summary has an outcome; the
  // 300 frames bound the wait for the weight to reach the cup.
  Play(Swipe(Screen({0, 1.5f})), 300, [&] { return !summary->SceneOutcome().empty(); });
  EXPECT_EQ(summary->SceneOutcome(), "win") << "the new level's weight falls into its cup";
  // The result stays up for kResultFrames before the editor returns; two more frames allow for the
  // change itself.
  Step(static_cast<int>(LevelEditor::kResultFrames) + 2);
  EXPECT_FALSE(editor.Playing()) << "after the outcome the editor comes back by itself";
  EXPECT_EQ(editor.View().Message(), "test play: won, stars 0/3");
  EXPECT_EQ(editor.Document().Text(), layout);
  // A win in the ordinary game would raise this number. The 1 passed to Pref is the value read
  // when nothing is stored.
  EXPECT_EQ(Pref("TotalFinishedScenes", 1), 1) << "test play touches no progress";

  // The second way out: EDIT leaves a test play that has no outcome yet.
  Press("Editor PLAY button");
  Press("Editor EDIT button");
  EXPECT_FALSE(editor.Playing());
  EXPECT_EQ(editor.Document().Text(), layout);
  EXPECT_FALSE(FindNamed("Level UI", false));
}

// A solver whose answer is set by the test.
class SetAnswerSolver : public LevelSolver {
 public:
  explicit SetAnswerSolver(SolverAnswer answer) : _answer(std::move(answer)) {}
  void Solve(const std::string&) override {}
  void Cancel() override {}
  // The same answer is given at every call and Solve starts nothing, so the state under test is
  // there from the first frame.
  SolverAnswer Answer() override { return _answer; }

 private:
  SolverAnswer _answer;
};

TEST_F(LevelEditorTest, ATapOnTheSolversLineShowsAFoundSolutionAsTheGhostHand) {
  // The new level's weight hangs over its cup: one cut through the rope wins it.
  const std::string script =
      "2 press 20 20\n3 release 20 20\n40 press 225 699\n41 move 270 699\n42 move 315 699\n"
      "43 release 315 699\n";
  struct Case {
    SolverAnswer::State state;
    bool watched;
  };
  // Only a found solution can be shown. While the solver is working, or when it found none, the
  // tap must leave the editor as it is.
  for (const Case& c : {Case{SolverAnswer::State::Found, true}, Case{SolverAnswer::State::Working, false},
                        Case{SolverAnswer::State::NotFound, false}}) {
    SolverAnswer answer{c.state};
    // The script taps on frames 2 and 3 to start the level, then cuts from x 225 to x 315 on
    // frames 40 to 43, across the rope at x 270.
    if (c.state == SolverAnswer::State::Found) answer = {c.state, 1, 20, 0, script, ""};
    LevelEditor& editor = LevelEditor::Start(*engine, LevelPath(), std::make_unique<SetAnswerSolver>(answer));
    Step(2);
    Play(Tap(UiCentre("Solver line")), 2);
    EXPECT_EQ(editor.Playing(), c.watched) << static_cast<int>(c.state);
    if (c.watched) {
      EXPECT_TRUE(Get<HintGhost>("Level UI").Active()) << "the test play shows the solution";
      Press("Editor EDIT button");
    }
    EXPECT_FALSE(editor.Playing());
    // The next round starts another editor in the same engine. With this one still there, a search
    // by name could find its buttons instead.
    engine->Destroy(&editor.GetObject());
    Step(1);
  }
}

TEST_F(LevelEditorTest, FilesPastTheLimitsAreRefusedAndLeftAsTheyAre) {
  struct Case {
    std::string text;
    std::string says;
  };
  // Three ways to fail: a position out of range, a template that does not exist, and text that
  // breaks off.
  const std::vector<Case> cases = {
      {R"({"objects": [{"name": "Far", "position": [1e9, 0]}]})", "expected a number from -1e+06 to 1e+06"},
      {R"({"objects": [{"template": "assets/templates/nowhere.json"}]})", "nowhere.json"},
      {R"({"objects": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, so no editor or message is left from the one before.
    MakeEngine();
    const std::string path = WriteFile("bad.json", c.text);
    LevelEditor& editor = Open(path);
    Step(2);
    EXPECT_NE(editor.View().Message().find(c.says), std::string::npos) << editor.View().Message();
    EXPECT_NE(editor.View().Message().find("bad.json"), std::string::npos) << editor.View().Message();
    EXPECT_TRUE(Last(editor, PropKind::Weight)) << "a new level to go on with";
    // The editor now shows a new level in place of the refused file. Saving that level must not
    // write it over the text the player may still want to repair.
    Press("Editor SAVE button");
    EXPECT_EQ(FileText(path), c.text) << "the file that could not be opened was overwritten";
  }
}

TEST_F(LevelEditorTest, AFourthStarIsRefusedWithAMessage) {
  LevelEditor& editor = Open(LevelPath());
  // The stars go to x -3, -1, 1 and 3, so each drop has a free place and only the count can refuse
  // the last.
  for (int i = 0; i < 4; ++i) Play(Drag(UiCentre("Palette STAR"), Screen({-3.0f + 2 * i, 0})), 2);
  EXPECT_EQ(editor.Document().StarCount(), LevelDocument::kMaxStars);
  EXPECT_EQ(editor.View().Message(), "refused: a level holds at most 3 stars");
}

TEST_F(LevelEditorTest, ShareMakesTheLinkOfTheLayoutAndKeepsItWhenThereIsNoClipboard) {
  LevelEditor& editor = Open(LevelPath());
  Play(Drag(UiCentre("Palette STAR"), Screen({2, 1})), 2);
  Press("Editor SHARE button");
  const std::string link = editor.Link();
  // A search with rfind from position 0 asks whether the link starts with this text.
  ASSERT_EQ(link.rfind("index.html#level=", 0), 0u) << link;
  // The link carries the compacted play scene, not the edit picture, so both sides go through the
  // same form before they are compared.
  EXPECT_EQ(DecodeLevelLink(link), LevelCompactor(*engine).Compact(editor.Document().PlayScene()))
      << "the link plays the layout as it stands";
  // Without a window there is no clipboard: the message says so and the log has the link.
  EXPECT_NE(editor.View().Message().find("link not copied"), std::string::npos) << editor.View().Message();
  EXPECT_TRUE(log.Contains(LogLevel::Info, link));
}

// A level link opens in the editor as a new level: its file is never one of the
// player's, the layout shown before stays one UNDO away, and one the game would refuse
// is refused before anything changes.
TEST_F(LevelEditorTest, ALevelLinksLayoutOpensAsANewLevelThatSavesToAFileOfItsOwn) {
  LevelEditor& shared = Open(LevelPath());
  Play(Drag(UiCentre("Palette STAR"), Screen({2, 1})), 2);
  Press("Editor SHARE button");
  const nlohmann::json level = DecodeLevelLink(shared.Link());

  // The new engine stands for the player who receives the link; only the decoded level is carried
  // over.
  MakeEngine();
  EditorLauncher::OpenLayout(*engine, level);
  Step(2);
  // The editor is looked up in the engine because the launcher creates it.
  LevelEditor* editor = engine->FirstActiveOf<LevelEditor>();
  ASSERT_TRUE(editor);
  EXPECT_TRUE(Last(*editor, PropKind::Star)) << editor->View().Message();
  // An empty path means that no file belongs to the layout yet; SAVE picks one further down.
  EXPECT_TRUE(editor->Path().empty());
  Press("Editor UNDO button");
  EXPECT_FALSE(Last(*editor, PropKind::Star)) << "one undo goes back to the new level shown before";
  // The linked layout has to be back before the save, or the file would hold the new level without
  // the star.
  Press("Editor REDO button");
  Press("Editor SAVE button");
  ASSERT_FALSE(editor->Path().empty()) << editor->View().Message();
  EXPECT_NE(editor->Path(), LevelPath());
  EXPECT_EQ(FileText(editor->Path()), editor->Document().Text());

  const std::string before = editor->Document().Text();
  // 1e9 is past the limit of 1e6 for a position. The check runs before the layout is swapped, so
  // the text compared below is unchanged.
  EXPECT_THROW(EditorLauncher::OpenLayout(
                   *engine, nlohmann::json::parse(R"({"objects": [{"name": "Far", "position": [1e9, 0]}]})")),
               LevelError);
  EXPECT_EQ(editor->Document().Text(), before);
}

// Opening and saving put the level through the loader's checks at once, the limits on
// what it builds included: a file past them is not taken as opened.
TEST_F(LevelEditorTest, AFilePastTheBuildLimitsIsRefusedAtOpen) {
  std::string ropes;
  // One rope more than fits: each has 200 links, and the "<=" adds the rope that goes over. Object
  // 0 is no rope, so objects[6] in the message is the sixth rope; five make 1000 links and the
  // sixth 1200.
  for (int i = 0; i <= LevelLimits::kRopeLinks / 200; ++i)
    ropes += fmt::format(
        R"(, {{"template": "assets/templates/rope.json", "overrides": {{"DefaultRope": {{"_linksCount": 200}}}}}})");
  const std::string text = R"({"objects": [{"name": "first"})" + ropes + "]}";
  const std::string path = WriteFile("heavy.json", text);
  // Start is called directly, not through Open, so the message is read before a single frame has
  // run. The refusal has to come from the opening itself, not from building the picture later.
  LevelEditor& editor = LevelEditor::Start(*engine, path, nullptr);
  EXPECT_EQ(editor.View().Message().rfind("cannot open: heavy.json: objects[6]: the ropes of one load make at most", 0),
            0u)
      << editor.View().Message();
  Step(2);
  Press("Editor SAVE button");
  EXPECT_EQ(FileText(path), text);
}

TEST_F(LevelEditorTest, TheStartMenusMakeButtonOpensTheEditorAndExitGoesBackToTheGame) {
  engine->LoadBuildList("tests/flow/levels/five_levels.json");
  // Scene 0 of the build list is the boot scene, so 1 is the first level, with the start menu over
  // it.
  engine->LoadSceneNow(1);
  Step(3);
  Play(Tap(UiCentre("Make button")), 2);
  LevelEditor* editor = engine->FirstActiveOf<LevelEditor>();
  ASSERT_TRUE(editor) << "MAKE did not open the editor";
  EXPECT_TRUE(editor->Document().KindAt(0) || editor->Document().Count() > 0);
  EXPECT_FALSE(FindNamed("Level UI", false)) << "the editor shows the layout, not the level it came from";
  // The number of loads before EXIT is also the index of the first load after it, which the last
  // check reads. The ASSERT_GT before that check keeps the index inside the list.
  const size_t loads = summary->History().size();
  Press("Editor EXIT button");
  Step(2);
  EXPECT_FALSE(engine->FirstActiveOf<LevelEditor>());
  EXPECT_FALSE(FindNamed("Editor marks"));
  ASSERT_GT(summary->History().size(), loads);
  EXPECT_EQ(summary->History()[loads].index, 0) << "back through the boot scene to the player's level";
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

class EditorLanguageTest : public LevelEditorTest {};

TEST_F(EditorLanguageTest, MessagesComeInThePlayersLanguageAndALongOneIsCutBetweenLetters) {
  // The language is set before opening, because the message about the new level is made while the
  // editor opens.
  ASSERT_TRUE(engine->GetTexts().Use("ja"));
  LevelEditor& editor = Open(LevelPath());
  EXPECT_EQ(editor.View().Message(), "新しいレベル・保存先 mine.json");
  // Long enough to be cut: every letter is three bytes, so a cut by bytes alone lands
  // inside one for two of every three lengths.
  for (int extra = 0; extra < 3; ++extra) {
    editor.View().SetMessage(std::string(static_cast<size_t>(extra), 'a') + std::string(30, 'x') +
                             "保存できません保存できません保存できません");
    const std::string shown =
        FindNamed("Editor message")->GetTransform().Children().front()->GetObject().GetComponent<TextLabel>()->Text();
    // Without three characters, size() - 3 would wrap around to a huge number.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    for (size_t i = 0; i < kept.size();) {
      const unsigned char lead = static_cast<unsigned char>(kept[i]);
      // The first byte of a UTF-8 letter tells its length: below 0x80 is one byte, 110 in the top
      // bits two, 1110 three, and the rest four. 保 starts with 0xE4, and 0xE4 >> 4 is 0xE, so it
      // takes three.
      const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
      // A letter cut in half claims more bytes than are left: a three-byte letter with two
      // remaining makes i + length one more than the size.
      ASSERT_LE(i + length, kept.size()) << "a letter cut in half: " << shown;
      i += length;
    }
  }
}

}  // namespace
}  // namespace rf::test
