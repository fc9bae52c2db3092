#pragma once
// The hint's ghost hand as the player sees it: a pointing hand drawn from the interface's
// shapes (a palm, knuckles, a thumb and the finger), ghost blue, its fingertip at the
// point it shows. Pressing, it sinks a little (smaller) and a stroke is drawn from where
// the press began to the fingertip; a fade takes hand and stroke.
#include <optional>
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
  static constexpr float kStrokeWidth = 10;

  HintGhostHand() = default;
  // Builds the hand under `parent` (an interface object), hidden.
  void Build(Engine& engine, SceneObject& parent);

  // The fingertip at `at` (design-area pixels), `alpha` from 0 (gone) to 1; the stroke
  // from `strokeFrom` to `at` when one is given.
  void Show(Vector2 at, bool pressing, float alpha, std::optional<Vector2> strokeFrom = std::nullopt);
  void Hide();
  bool Built() const { return static_cast<bool>(_root); }

 private:
  void PoseStroke(Vector2 from, Vector2 to, float alpha);

  Ref<UiRect> _root;
  Ref<Image> _stroke;
  std::vector<Ref<Image>> _parts;
};

}  // namespace rf
