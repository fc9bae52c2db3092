/*
 * Replays a recorded solution as a picture of a hand, on a request that outlives the reload in the
 * preferences. OnSyncStart matches the stored scene index with the active scene, loads the pointer
 * events and builds the hand. Each frame ScriptFrame turns scene time into script time, and Show
 * scans the events up to that frame to place and fade the hand. With no matching request or no
 * usable script the ghost stays inactive.
 */
#include "flow/hint_ghost.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace rf {

RF_DEFINE_CLASS(HintGhost, "HintGhost") {}

void HintGhost::Request(Engine& engine) { engine.Prefs().SetInt(kHintSceneKey, engine.ActiveSceneIndex()); }

std::string HintGhost::ScriptPath(const std::string& scenePath) {
  const std::filesystem::path scene(scenePath);
  const std::string name = scene.stem().string() + ".stars.input";
  if (scene.parent_path() == "assets/scenes") return "assets/solutions/" + name;
  return (scene.parent_path() / name).string();
}

void HintGhost::OnSyncStart() {
  Engine& engine = GetEngine();
  Preferences& prefs = engine.Prefs();
  if (!prefs.HasKey(kHintSceneKey)) return;
  if (prefs.GetInt(kHintSceneKey, 0) != engine.ActiveSceneIndex()) {
    prefs.DeleteKey(kHintSceneKey);  // asked for in another level
    return;
  }
  const std::string path = ScriptPath(engine.ActiveScenePath());
  try {
    InputScript script = InputScript::Load(engine.AssetPath(path));
    for (const InputEvent& e : script.Events()) {
      if (e.kind == InputEvent::Kind::Press || e.kind == InputEvent::Kind::Move || e.kind == InputEvent::Kind::Release)
        _pointer.push_back(e);
    }
  } catch (const std::exception& e) {
    Log::Error(fmt::format("The hint has no solution to show: {}", e.what()));
    return;
  }
  // The first release ends the start tap and ties script time to the player's start; a script
  // without one shows nothing.
  auto release = std::find_if(_pointer.begin(), _pointer.end(),
                              [](const InputEvent& e) { return e.kind == InputEvent::Kind::Release; });
  if (release == _pointer.end()) return;
  _startRelease = release->frame;
  _active = true;
  MakeHand();
}

void HintGhost::MakeHand() {
  SceneObject* hand = GetEngine().CreateObject("Ghost hand", &GetObject());
  auto* rect = hand->AddComponent<UiRect>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetSize({kHandSize, kHandSize});
  auto* image = hand->AddComponent<Image>();
  image->SetShape(SpriteShape::Circle);
  image->SetOutline(Color::FromHex("#4C6FFF"), 5);
  // Presses must pass through the hand to what lies under it.
  image->SetRaycastTarget(false);
  _handRect = Ref<UiRect>(rect);
  _hand = Ref<Image>(image);
  hand->SetActive(false);
}

void HintGhost::OnStart(OnStartLevel /*obj*/) {
  // Only the first start counts, so a repeated signal cannot shift the timing.
  if (_startedAt < 0) _startedAt = _frame;
}

void HintGhost::OnFinishLevel(FinishSignal obj) {
  if (!_active) return;
  // A win uses the hint up; after a loss the key stays, so the reloaded level shows the hand
  // again.
  if (obj.IsWin && GetEngine().Prefs().HasKey(kHintSceneKey)) GetEngine().Prefs().DeleteKey(kHintSceneKey);
  _active = false;
  _visible = false;
  if (UiRect* rect = _handRect.Get()) rect->GetObject().SetActive(false);
}

long HintGhost::ScriptFrame() const {
  // Until the player starts, the ghost waits at its start tap.
  if (_startedAt < 0) return std::min(_frame, _startRelease - 1);
  // With the script's release at frame 12 and the player's start at frame 100, scene frame 130
  // shows script frame 42.
  return _startRelease + (_frame - _startedAt);
}

void HintGhost::OnFrame() {
  if (!_active) return;
  ++_frame;
  Show(ScriptFrame());
}

void HintGhost::Show(long g) {
  // The pointer as the script leaves it at frame g, and the next press after it.
  bool pressing = false;
  // -1 means nothing has been released yet, so there is nothing to linger over.
  long releasedAt = -1;
  Vector2 at{0, 0};
  const InputEvent* next = nullptr;
  for (const InputEvent& e : _pointer) {
    if (e.frame > g) {
      if (!next && e.kind == InputEvent::Kind::Press) next = &e;
      continue;
    }
    at = {e.x, e.y};
    if (e.kind == InputEvent::Kind::Press) pressing = true;
    if (e.kind == InputEvent::Kind::Release) {
      pressing = false;
      releasedAt = e.frame;
    }
  }
  float alpha = 0;
  if (pressing) {
    alpha = 1;
  } else if (next && next->frame - g <= kLeadFrames) {
    // Moving in to where the next press comes, clearer as it nears.
    at = {next->x, next->y};
    // Rises from 0.35 at 40 frames before the press to 0.85 at the press; 10 frames before, it is
    // 0.725.
    alpha = 0.35f + 0.5f * (1.0f - static_cast<float>(next->frame - g) / kLeadFrames);
  } else if (releasedAt >= 0 && g - releasedAt <= kLingerFrames) {
    // Fades from 0.6 to 0 in 20 frames where the hand let go; after 10 frames it is 0.3.
    alpha = 0.6f * (1.0f - static_cast<float>(g - releasedAt) / kLingerFrames);
  }
  // Before the start the start tap pulses where it is to be made.
  if (_startedAt < 0 && !pressing) {
    // The list has a front here, since the ghost becomes active only once a release is found in
    // it.
    at = {_pointer.front().x, _pointer.front().y};
    // Bright for 30 frames, then dim for 30.
    alpha = (_frame / 30) % 2 == 0 ? 0.9f : 0.45f;
  }
  _visible = alpha > 0;
  _pressing = pressing;
  _position = at;
  UiRect* rect = _handRect.Get();
  Image* hand = _hand.Get();
  if (!rect || !hand) return;
  rect->GetObject().SetActive(_visible);
  rect->SetAnchoredPosition(at);
  const float size = pressing ? kHandSize * 0.8f : kHandSize;
  rect->SetSize({size, size});
  hand->SetColor({1, 1, 1, 0.75f * alpha});
}

}  // namespace rf
