#include "flow/hint_ghost.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "base/log.h"
#include "core/signals/signal_bus.h"
#include "flow/signals/hint_ghost_shown.h"
#include "flow/solution_scripts.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"

namespace rf {
namespace {

float Smooth(float u) { return u * u * (3 - 2 * u); }

// Where the hand comes from before a level's first stroke: below and to the right, as a
// hand enters from the player's side.
constexpr Vector2 kEntryOffset{70, -90};

}  // namespace

RF_DEFINE_CLASS(HintGhost, "HintGhost") {}

void HintGhost::Request(Engine& engine) {
  Preferences& prefs = engine.Prefs();
  const bool again = prefs.HasKey(kHintSceneKey) && prefs.GetInt(kHintSceneKey, 0) == engine.ActiveSceneIndex();
  prefs.SetInt(kHintSceneKey, engine.ActiveSceneIndex());
  prefs.SetInt(kHintRoundKey, again ? 2 : 1);
}

void HintGhost::Forget(Engine& engine) {
  Preferences& prefs = engine.Prefs();
  for (const char* key : {kHintSceneKey, kHintRoundKey}) {
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
  }
}

void HintGhost::OnSyncStart() {
  Engine& engine = GetEngine();
  Preferences& prefs = engine.Prefs();
  if (!prefs.HasKey(kHintSceneKey)) return;
  if (prefs.GetInt(kHintSceneKey, 0) != engine.ActiveSceneIndex()) {
    Forget(engine);  // asked for in another level
    return;
  }
  const bool stars = prefs.GetInt(kHintRoundKey, 1) >= 2;
  // Either script teaches the level; the one asked for first.
  if (!LoadScript(stars) && !LoadScript(!stars)) return;
  _active = true;
  _hand.Build(engine, GetObject());
}

bool HintGhost::LoadScript(bool stars) {
  Engine& engine = GetEngine();
  const std::string path = SolutionScripts::PathFor(engine.ActiveScenePath(), stars);
  std::vector<InputEvent> pointer;
  try {
    if (!std::filesystem::exists(engine.AssetPath(path))) return false;
    // Kept in a local: the events belong to the script, which must outlive the loop.
    const InputScript script = InputScript::Load(engine.AssetPath(path));
    for (const InputEvent& e : script.Events()) {
      if (e.kind == InputEvent::Kind::Press || e.kind == InputEvent::Kind::Move || e.kind == InputEvent::Kind::Release)
        pointer.push_back(e);
    }
  } catch (const std::exception& e) {
    Log::Error(fmt::format("The hint has no solution to show: {}", e.what()));
    return false;
  }
  // The script's first tap is its start tap; the strokes come after it.
  auto release = std::find_if(pointer.begin(), pointer.end(),
                              [](const InputEvent& e) { return e.kind == InputEvent::Kind::Release; });
  if (release == pointer.end()) return false;
  _scriptStart = release->frame + kScriptStartDelay;
  _pointer.assign(release + 1, pointer.end());
  _stars = stars;
  return true;
}

void HintGhost::OnFirstFrame() {
  if (_active && _signalBus) _signalBus->Fire(HintGhostShown{});
}

void HintGhost::OnStart(OnStartLevel /*obj*/) {
  if (_startedAt < 0) _startedAt = GetTime().FrameCount();
}

void HintGhost::OnFinishLevel(FinishSignal obj) {
  if (!_active) return;
  if (obj.IsWin) Forget(GetEngine());
  _active = false;
  _visible = false;
  _hand.Hide();
}

long HintGhost::ScriptFrame() const {
  if (_startedAt < 0) return _scriptStart + kLeadFrames;
  return _scriptStart + kLeadFrames + static_cast<long>(GetTime().FrameCount() - _startedAt);
}

void HintGhost::OnFrame() {
  if (!_active) return;
  if (_startedAt < 0) {
    _visible = false;  // it waits for the player to start
    _hand.Hide();
    return;
  }
  Show(ScriptFrame());
}

void HintGhost::Show(long g) {
  // The pointer as the script leaves it at frame g, and the next press after it.
  bool pressing = false;
  long releasedAt = -1;
  Vector2 at{0, 0};
  bool any = false;
  Vector2 strokeStart{0, 0};
  const InputEvent* next = nullptr;
  for (const InputEvent& e : _pointer) {
    if (e.frame > g) {
      if (!next && e.kind == InputEvent::Kind::Press) next = &e;
      continue;
    }
    at = {e.x, e.y};
    any = true;
    if (e.kind == InputEvent::Kind::Press) {
      pressing = true;
      strokeStart = at;
    }
    if (e.kind == InputEvent::Kind::Release) {
      pressing = false;
      releasedAt = e.frame;
    }
  }
  float alpha = 0;
  bool stroke = false;  // the stroke just drawn shows while pressing and fading after
  if (pressing) {
    alpha = 1;
    stroke = true;
  } else if (next && next->frame - g <= kTravelFrames) {
    // On the way to the next stroke's start, from the last one's end or from the side.
    const Vector2 to{next->x, next->y};
    const Vector2 from = any ? at : to + kEntryOffset;
    const float u = Smooth(1.0f - static_cast<float>(next->frame - g) / kTravelFrames);
    at = from + (to - from) * u;
    alpha = 0.4f + 0.5f * u;
  } else if (releasedAt >= 0 && g - releasedAt <= kLingerFrames) {
    alpha = 0.7f * (1.0f - static_cast<float>(g - releasedAt) / kLingerFrames);
    stroke = true;
  }
  _visible = alpha > 0;
  _pressing = pressing;
  _position = at;
  if (_visible) {
    _hand.Show(at, pressing, 0.8f * alpha, stroke ? std::optional<Vector2>(strokeStart) : std::nullopt);
  } else {
    _hand.Hide();
  }
}

}  // namespace rf
