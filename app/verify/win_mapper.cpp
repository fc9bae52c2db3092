#include "app/verify/win_mapper.h"

#include "app/input_script.h"

namespace rf {

std::vector<std::function<void()>> WinMapper::Tasks(const ScriptStrokes& strokes, Play play, WinMap& map, int reach) {
  std::vector<std::function<void()>> tasks;
  if (strokes.Play().empty()) return tasks;
  auto shared = std::make_shared<const ScriptStrokes>(strokes);
  auto run = [play = std::move(play), &map](const std::string& text) {
    return map.OutcomeOf(play(text, InputScript::Parse(text).LastFrame() + kSettleFrames));
  };
  const Stroke& last = shared->Play().back();
  const long earliest = shared->EarliestLastStart();
  for (int shift = -reach; shift <= reach; ++shift) {
    if (last.First() + shift < earliest) {
      map.Set(shift, WinMap::kUnplayable);
      continue;
    }
    tasks.push_back([shared, run, shift, &map] { map.Set(shift, run(shared->WithLastShifted(shift))); });
  }
  // Later than the first stroke of play, the start tap would overlap it.
  const long startRoom = shared->Play().front().First() - shared->All().front().Last() - 1;
  for (int shift = -WinMap::kStartReach; shift <= WinMap::kStartReach; ++shift) {
    if (shift == 0) continue;
    if (shift > startRoom) {
      map.SetStart(shift, WinMap::kUnplayable);
      continue;
    }
    tasks.push_back([shared, run, shift, &map] { map.SetStart(shift, run(shared->WithStartTapShifted(shift))); });
  }
  return tasks;
}

WinMap WinMapper::Measure(const ScriptStrokes& strokes, bool stars, const Play& play, int reach) {
  WinMap map(stars);
  for (auto& task : Tasks(strokes, play, map, reach)) task();
  return map;
}

}  // namespace rf
