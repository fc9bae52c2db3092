// The editor's live solver on a layout it can solve and on one it cannot, through the
// program's own search as the editor runs it.
#include "app/verify/background_solver.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/verify/answer_line.h"
#include "app/verify/layout_solve_command.h"
#include "base/private_folder.h"
#include "flow/editor/level_document.h"

namespace rf::test {
namespace {

// Waits for the answer to settle; the bound is far beyond what a search of these
// layouts takes, and only stops a test that would otherwise hang.
SolverAnswer Settled(BackgroundSolver& solver) {
  constexpr auto kBound = std::chrono::minutes(5);
  const auto until = std::chrono::steady_clock::now() + kBound;
  SolverAnswer answer = solver.Answer();
  while (answer.state == SolverAnswer::State::Working && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    answer = solver.Answer();
  }
  return answer;
}

TEST(BackgroundSolverTest, ANewLevelIsSolvedByOneCutWithAWindowAndItsStars) {
  LevelDocument doc = LevelDocument::NewLevel();
  BackgroundSolver solver(ROPEFALL_PROGRAM);
  solver.Solve(doc.Text());
  EXPECT_EQ(solver.Answer().state, SolverAnswer::State::Working);
  const SolverAnswer answer = Settled(solver);
  ASSERT_EQ(answer.state, SolverAnswer::State::Found) << answer.note;
  EXPECT_EQ(answer.strokes, 1);
  EXPECT_EQ(answer.stars, 0) << "the new level has no stars";
  EXPECT_GE(answer.window, 10) << "a weight hanging over its cup may be dropped at any time";
  EXPECT_NE(answer.script.find("press"), std::string::npos);
}

TEST(BackgroundSolverTest, ALevelWithoutAnythingToCutHasNoSolution) {
  LevelDocument doc = LevelDocument::NewLevel();
  for (size_t i = doc.Count(); i-- > 0;) {
    if (doc.KindAt(i) == PropKind::Rope) doc.Remove(i);
  }
  // The weight rests on a wall beside the cup.
  const size_t wall = doc.Add(PropKind::Wall, {0, -0.2f});
  doc.SetSize(wall, {3, 0.2f});
  BackgroundSolver solver(ROPEFALL_PROGRAM);
  solver.Solve(doc.Text());
  EXPECT_EQ(Settled(solver).state, SolverAnswer::State::NotFound) << Settled(solver).note;
}

TEST(BackgroundSolverTest, AnEditDropsTheWorkOnTheLayoutBefore) {
  BackgroundSolver solver(ROPEFALL_PROGRAM);
  solver.Solve(LevelDocument::NewLevel().Text());
  solver.Cancel();
  EXPECT_EQ(solver.Answer().state, SolverAnswer::State::Idle);
  solver.Solve(LevelDocument::NewLevel().Text());
  EXPECT_EQ(Settled(solver).state, SolverAnswer::State::Found);
}

// The page's solver (one thread, no child processes) must tell the player what the native
// one does: the same script, strokes, window and stars.
TEST(BackgroundSolverTest, ThePagesWayOfSolvingGivesTheNativeAnswer) {
  PrivateFolder folder("ropefall-solver-test");
  const std::string path = folder.File("layout.json");
  const std::string layout = LevelDocument::NewLevel().Text();
  std::ofstream(path) << layout;
  std::ostringstream lines, err;
  ASSERT_EQ(RunSolveLayout(path, lines, err), 0) << err.str();
  std::optional<SolverAnswer> last;
  std::istringstream read(lines.str());
  for (std::string line; std::getline(read, line);) last = AnswerLine::Read(line);
  ASSERT_TRUE(last) << lines.str();

  BackgroundSolver solver(ROPEFALL_PROGRAM);
  solver.Solve(layout);
  const SolverAnswer native = Settled(solver);
  EXPECT_EQ(last->state, native.state);
  EXPECT_EQ(last->script, native.script);
  EXPECT_EQ(last->strokes, native.strokes);
  EXPECT_EQ(last->window, native.window);
  EXPECT_EQ(last->stars, native.stars);
}

TEST(BackgroundSolverTest, ThePagesSolverSaysWhenItsLayoutCannotBeRead) {
  std::ostringstream lines, err;
  EXPECT_EQ(RunSolveLayout("/no/such/layout.json", lines, err), 1);
  EXPECT_NE(err.str().find("/no/such/layout.json"), std::string::npos) << err.str();
  EXPECT_EQ(lines.str(), "");
}

// Lines the page hands back: an answer survives the trip; anything else is no answer.
TEST(AnswerLineTest, AnAnswerSurvivesTheTripAndAnythingElseIsNone) {
  SolverAnswer found{SolverAnswer::State::Found, 2, 17, 3, "2 press 20 20\n3 release 20 20\n", ""};
  const auto back = AnswerLine::Read(AnswerLine::Write(found));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->state, found.state);
  EXPECT_EQ(back->strokes, 2);
  EXPECT_EQ(back->window, 17);
  EXPECT_EQ(back->stars, 3);
  EXPECT_EQ(back->script, found.script);
  EXPECT_EQ(AnswerLine::Read(R"({"state":"working"})")->state, SolverAnswer::State::Working);
  for (const char* line : {"", "not json", "[1,2]", R"({"strokes":1})", R"({"state":"solved"})",
                           R"({"state":"found","strokes":"one"})", R"({"state":7})"}) {
    EXPECT_FALSE(AnswerLine::Read(line)) << line;
  }
}

}  // namespace
}  // namespace rf::test
