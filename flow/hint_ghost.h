#pragma once
// The hint's ghost hand: in a level reloaded for a hint (Request), it acts out a solution
// of the level over it, in time with the level, for the player to follow. The first hint
// of a level shows its plain solution (NAME.input), a second one its three-star path
// (NAME.stars.input). It plays from the moment the player starts the level; each stroke
// comes kLeadFrames before the script has it, as a person needs about that long to follow
// what they see, and the hand travels to the stroke's start before it presses. It only
// shows; it never feeds the input, so only the player cuts. While it plays, the level's
// tutorial hand stays hidden (HintGhostShown). The hint lasts for the level's reloads
// until it is won or another scene plays.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "flow/hint_ghost_hand.h"
#include "flow/level_play_mono.h"
#include "flow/start_menu.h"
#include "input/input_script.h"

namespace rf {

class HintGhost : public LevelPlayMono {
  RF_CLASS(HintGhost, LevelPlayMono)

 public:
  static constexpr const char* kHintSceneKey = "HintScene";
  static constexpr const char* kHintRoundKey = "HintRound";
  static constexpr long kLeadFrames = 24;    // 0.4 s ahead of the script
  static constexpr long kTravelFrames = 18;  // moving in to a stroke's start
  static constexpr long kLingerFrames = 15;  // fading after a stroke
  // A script's level sets off when its start tap's squash ends, this long after the tap.
  static constexpr long kScriptStartDelay = static_cast<long>(StartMenu::kSquashSeconds * 60 + 0.5f);

  HintGhost() = default;

  // Asks for a hint in the level that plays next (the one playing, reloaded): its plain
  // solution, or its three-star path when a hint of this level was asked for before.
  static void Request(Engine& engine);

  bool Active() const { return _active; }
  bool ShowsStars() const { return _stars; }
  // The frame of the script the ghost shows now: kLeadFrames ahead of the level.
  long ScriptFrame() const;
  // The script's frame at which its level sets off.
  long ScriptStart() const { return _scriptStart; }
  bool Started() const { return _startedAt >= 0; }
  bool Visible() const { return _visible; }
  bool Pressing() const { return _pressing; }
  // Design-area pixels, as the script has them.
  Vector2 Position() const { return _position; }

 protected:
  void OnSyncStart() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStart(OnStartLevel obj) override;
  void OnFinishLevel(FinishSignal obj) override;

 private:
  bool LoadScript(bool stars);
  void Show(long scriptFrame);
  static void Forget(Engine& engine);

  std::vector<InputEvent> _pointer;  // the strokes after the start tap, in order
  long _scriptStart = 0;
  long long _startedAt = -1;  // the engine's frame at the player's start
  bool _active = false;
  bool _stars = false;
  bool _visible = false;
  bool _pressing = false;
  Vector2 _position{0, 0};
  HintGhostHand _hand;
};

}  // namespace rf
