// The editor's live solver on a layout it can solve and on one it cannot, through the
// program's own search as the editor runs it.
#include "app/verify/background_solver.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rf::test
