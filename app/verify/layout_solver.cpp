/*
 * Turns two callbacks, one that searches and one that plays, into at most two answers. Solve asks
 * for a plain solution, has Measure replay it and map its window, and only then decides whether a
 * search for three stars is worthwhile.
 */
#include "app/verify/layout_solver.h"

#include "app/input_script.h"
#include "app/verify/level_player.h"
#include "app/verify/parallel_tasks.h"
#include "app/verify/script_strokes.h"

namespace rf {
namespace {

constexpr int kAllStars = 3;
constexpr const char* kStarTemplate = "assets/templates/star.json";

}  // namespace

int LayoutSolver::StarsIn(const std::string& sceneText) {
  int stars = 0;
  for (size_t at = sceneText.find(kStarTemplate); at != std::string::npos; at = sceneText.find(kStarTemplate, at + 1))
    ++stars;
  return stars;
}

bool LayoutSolver::Measure(const std::string& script, const Cancelled& cancelled, SolverAnswer& answer) const {
  const InputScript parsed = InputScript::Parse(script, "the found script");
  const ScriptStrokes strokes(parsed);
  // Once cancelled, the remaining plays return an empty record at once, so the queued tasks drain
  // quickly; Measure then returns false and Solve drops the answer.
  auto play = [&](const std::string& text, long frames) {
    if (cancelled()) return SceneRecord{LevelPlayer::kOutsideBuildList, "", "none", 0};
    return _play(text, frames);
  };
  const SceneRecord played = play(script, parsed.LastFrame() + WinMapper::kSettleFrames);
  answer.strokes = static_cast<int>(strokes.Play().size());
  // Stars count only with a win; a play that collects two and then loses reports 0.
  answer.stars = played.outcome == "win" ? played.stars : 0;
  answer.script = script;
  WinMap map(false);
  auto tasks = WinMapper::Tasks(strokes, play, map);
  RunInParallel(tasks, _workers);
  answer.window = map.Window();
  return !cancelled();
}

void LayoutSolver::Solve(int starsInLayout, const Cancelled& cancelled, const Tell& tell) const {
  const Search plain = _find(0);
  if (cancelled()) return;
  if (plain.outcome == Search::Outcome::NotFound) {
    tell({SolverAnswer::State::NotFound});
    return;
  }
  if (plain.outcome == Search::Outcome::Failed) {
    SolverAnswer failed{SolverAnswer::State::Unavailable};
    failed.note = "the solver failed: " + (plain.why.empty() ? std::string("no answer") : plain.why);
    tell(failed);
    return;
  }
  SolverAnswer answer{SolverAnswer::State::Found};
  if (!Measure(plain.script, cancelled, answer)) return;
  tell(answer);
  // A layout with two stars never gets the second search, as three could not be collected.
  if (answer.stars >= kAllStars || starsInLayout < kAllStars) return;
  const Search stars = _find(kAllStars);
  if (cancelled() || stars.outcome != Search::Outcome::Found) return;
  SolverAnswer better{SolverAnswer::State::Found};
  // With 1 star from the plain script, a second one that replays with 3 is told as well; one that
  // replays with 1 is not.
  if (Measure(stars.script, cancelled, better) && better.stars > answer.stars) tell(better);
}

}  // namespace rf
