#pragma once
// The hint's ghost hand: in a level reloaded for a hint, it performs the level's
// three-star solution (its ".stars.input" script) over the level, where and when to
// press, swipe and let go, in time with the level: it shows the start tap until the
// player starts, then every later event as many frames after the start as the script
// has it. It only shows; it never feeds the input, so only the player cuts. The hint
// lasts for the level's reloads until it is won or another scene plays.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "flow/level_play_mono.h"
#include "platform/input_script.h"

namespace rf {

class Image;
class UiRect;

class HintGhost : public LevelPlayMono {
  RF_CLASS(HintGhost, LevelPlayMono)

 public:
  static constexpr const char* kHintSceneKey = "HintScene";
  // Frames before a press in which the hand moves in; frames it lingers after a release.
  static constexpr long kLeadFrames = 40;
  static constexpr long kLingerFrames = 20;
  static constexpr float kHandSize = 56;

  HintGhost() = default;

  // Asks for a hint in the level that plays next (the one playing, reloaded).
  static void Request(Engine& engine);
  // assets/scenes/NAME.json has its script at assets/solutions/NAME.stars.input; a
  // scene elsewhere has it beside itself.
  static std::string ScriptPath(const std::string& scenePath);

  bool Active() const { return _active; }
  // The frame of the script the ghost shows now.
  long ScriptFrame() const;
  bool Visible() const { return _visible; }
  bool Pressing() const { return _pressing; }
  // Design-area pixels, as the script has them.
  Vector2 Position() const { return _position; }

 protected:
  void OnSyncStart() override;
  void OnFrame() override;
  void OnStart(OnStartLevel obj) override;
  void OnFinishLevel(FinishSignal obj) override;

 private:
  void Show(long scriptFrame);
  void MakeHand();

  std::vector<InputEvent> _pointer;  // presses, moves and releases, in order
  long _startRelease = 0;            // the script's start tap lets go here
  long _frame = 0;                   // frames of this scene so far
  long _startedAt = -1;              // the frame the player started the level
  bool _active = false;
  bool _visible = false;
  bool _pressing = false;
  Vector2 _position{0, 0};
  Ref<UiRect> _handRect;
  Ref<Image> _hand;
};

}  // namespace rf
