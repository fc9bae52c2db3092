#include "gameplay/tutorial.h"

#include "core/signals/signal_bus.h"
#include "flow/signals/hint_ghost_shown.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/render/sprite_renderer.h"

namespace rf {

RF_DEFINE_CLASS(Tutorial, "Tutorial") { d.Field("_appearSound", &Tutorial::_appearSound); }

void Tutorial::OnSyncStart() {
  _spriteRenderers.clear();
  for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(false)) {
    if (sprite->Enabled()) _spriteRenderers.emplace_back(sprite);
  }
  if (_signalBus) {
    _signalBus->Sub(this, &Tutorial::HideTutorial);
    _signalBus->Sub(this, &Tutorial::GiveWayToHint);
  }
  if (!_spriteRenderers.empty()) GetEngine().GetAudio().Play(_appearSound, 1, 1, 0);
}

void Tutorial::GiveWayToHint(HintGhostShown /*data*/) {
  // Two hands at once would show two ways to play; the hint's is the one asked for.
  GetObject().SetActive(false);
}

void Tutorial::HideTutorial(RemoveTutorial /*data*/) {
  for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) {
    SpriteRenderer* live = sprite.Get();
    if (!live) continue;
    Color clear = live->GetColor();
    clear.a = 0;
    live->TweenColor(clear, kFadeDuration);
    // The outline goes with the fill, or the hand's drawing would stay behind.
    Color edge = live->OutlineColor();
    edge.a = 0;
    live->TweenOutlineColor(edge, kFadeDuration);
  }
}

}  // namespace rf
