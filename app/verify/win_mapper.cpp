/*
 * Turns one script into closures that each play a shifted copy of it and write the outcome into
 * one or more maps. A first sweep moves the last stroke, a second the start tap. Shifts that leave
 * no room are recorded while the list is built and cost no run. The closures keep plain pointers
 * to the maps, so these must outlive them.
 */
#include "app/verify/win_mapper.h"

#include "app/input_script.h"

namespace rf {

std::vector<std::function<void()>> WinMapper::Tasks(const ScriptStrokes& strokes, Play play, WinMap& map, int reach) {
  return Tasks(strokes, std::move(play), std::vector<WinMap*>{&map}, reach);
}

std::vector<std::function<void()>> WinMapper::Tasks(const ScriptStrokes& strokes, Play play, std::vector<WinMap*> maps,
                                                    int reach) {
  std::vector<std::function<void()>> tasks;
  if (strokes.Play().empty() || maps.empty()) return tasks;
  // One copy held by all the closures, so the caller's strokes may be gone when they run.
  auto shared = std::make_shared<const ScriptStrokes>(strokes);
  auto run = [play = std::move(play)](const std::string& text) {
    // The limit is taken from the shifted text, so a later last stroke still gets its full
    // settling time: a last frame of 400 allows 1000.
    return play(text, InputScript::Parse(text).LastFrame() + kSettleFrames);
  };
  // Each task writes its own shift of every map, so tasks on other threads never meet.
  auto set = [maps](int shift, const SceneRecord& played) {
    for (WinMap* map : maps) map->Set(shift, map->OutcomeOf(played));
  };
  auto setStart = [maps](int shift, const SceneRecord& played) {
    for (WinMap* map : maps) map->SetStart(shift, map->OutcomeOf(played));
  };
  const Stroke& last = shared->Play().back();
  const long earliest = shared->EarliestLastStart();
  for (int shift = -reach; shift <= reach; ++shift) {
    // With a last stroke from frame 100 and an earliest start of 95, shifts below -5 are
    // unplayable.
    if (last.First() + shift < earliest) {
      for (WinMap* map : maps) map->Set(shift, WinMap::kUnplayable);
      continue;
    }
    tasks.push_back([shared, run, set, shift] { set(shift, run(shared->WithLastShifted(shift))); });
  }
  // Later than the first stroke of play, the start tap would overlap it.
  const long startRoom = shared->Play().front().First() - shared->All().front().Last() - 1;
  // A tap ending at frame 10 before play from frame 15 leaves room for 4: shift 5 would end it on
  // frame 15.
  for (int shift = -WinMap::kStartReach; shift <= WinMap::kStartReach; ++shift) {
    if (shift == 0) continue;
    if (shift > startRoom) {
      for (WinMap* map : maps) map->SetStart(shift, WinMap::kUnplayable);
      continue;
    }
    tasks.push_back([shared, run, setStart, shift] { setStart(shift, run(shared->WithStartTapShifted(shift))); });
  }
  return tasks;
}

bool WinMapper::SamePlay(const ScriptStrokes& a, const ScriptStrokes& b) {
  // Compares the scripts as rewritten with a shift of 0, not as their authors typed them.
  return a.WithLastShifted(0) == b.WithLastShifted(0);
}

WinMap WinMapper::Measure(const ScriptStrokes& strokes, bool stars, const Play& play, int reach) {
  WinMap map(stars);
  for (auto& task : Tasks(strokes, play, map, reach)) task();
  return map;
}

}  // namespace rf
