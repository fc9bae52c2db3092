#pragma once
// The tap-to-start menu of a level: shown one frame after the level starts; the first
// release of the pointer (or OnClick from a button) squashes the squash object, then
// fires OnStartLevel, hides the menu and deactivates the menu's object for good. Until
// then it holds the level's simulation, so the puzzle waits with the menu. A level played
// again at once (LevelRetry: after a loss, a restart or a hint) shows no menu: it waits,
// held, under a small prompt that invites the press, until the player's first press,
// which starts it in that frame.
#include <functional>
#include <string>

#include "core/injected_mono.h"
#include "flow/on_start_level.h"
#include "kernel/routine.h"

namespace rf {

class StartMenu : public InjectedMono {
  RF_CLASS(StartMenu, InjectedMono)

 public:
  using OnStartLevel = rf::OnStartLevel;

  // The squash: a quick press down and back, in real time so a paused game still starts.
  static constexpr float kSquashSeconds = 0.25f;

  StartMenu() = default;

  // Starts play; only the first call counts, so taps during the squash do not start the
  // level twice.
  void OnClick();

  // Whether a release of the primary pointer anywhere counts as the start tap.
  bool IsTap = true;
  // Whether this level is played again at once, without the menu.
  bool IsRetry() const { return _retry; }

 protected:
  void OnSyncStart() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine ShowView();
  Routine SquashRoutine(std::function<void()> callBack);
  void StartNow();
  void StartLevel();

  Ref<SceneObject> _view;
  Ref<SceneObject> _retryPrompt;  // shown while a level played again waits
  Ref<Transform> _squashObject;
  bool _clicked = false;
  bool _retry = false;
  std::string _startSound;
};

}  // namespace rf
