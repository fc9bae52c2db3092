#pragma once
// Puts the HUD's buttons under the left thumb for a left-handed player: every interface
// rectangle under each of `_sides` is placed mirrored (left and right swapped, within its
// parent) while the LeftHanded setting is on, and as laid out when it goes off. So a
// button in the right corner moves to the left one, and what hangs at its left side (a
// note, a coin) hangs at its right. It follows the setting every frame, so a change in
// the settings shows at once. Only the placement changes: texts read as before, and code
// that moves a mirrored element (a shake) moves it the mirrored way.
#include <vector>

#include "kernel/behaviour.h"

namespace rf {

class UiRect;

class HudMirror : public Behaviour {
  RF_CLASS(HudMirror, Behaviour)

 public:
  HudMirror() = default;
  bool IsMirrored() const { return _mirrored; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Apply(bool mirrored);
  static void Collect(Transform& object, std::vector<Ref<UiRect>>& out);

  std::vector<Ref<SceneObject>> _sides;
  std::vector<Ref<UiRect>> _rects;
  bool _mirrored = false;
};

}  // namespace rf
