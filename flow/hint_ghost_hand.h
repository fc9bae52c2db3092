#pragma once
// The hint's ghost hand as the player sees it: a pointing hand drawn from the interface's
// shapes (a palm, knuckles, a thumb and the finger), ghost blue, its fingertip at the
// point it shows. Pressing, it sinks a little (smaller); a fade takes the whole hand.
#include <vector>

#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class Engine;
class Image;
class SceneObject;
class UiRect;

class HintGhostHand {
 public:
  static constexpr float kTilt = -12;  // degrees, as the tutorial hand leans
  static constexpr float kPressedScale = 0.85f;

  HintGhostHand() = default;
  // Builds the hand under `parent` (an interface object), hidden.
  void Build(Engine& engine, SceneObject& parent);

  // The fingertip at `at` (design-area pixels), `alpha` from 0 (gone) to 1.
  void Show(Vector2 at, bool pressing, float alpha);
  void Hide();
  bool Built() const { return static_cast<bool>(_root); }

 private:
  Ref<UiRect> _root;
  std::vector<Ref<Image>> _parts;
};

}  // namespace rf
