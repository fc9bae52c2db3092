#pragma once
// The tutorial's sprites, which fade out (fill and outline) at the first cut of the level,
// and are gone at once while a hint's ghost hand plays.
#include <string>
#include <vector>

#include "core/injected_mono.h"
#include "flow/signals/hint_ghost_shown.h"
#include "gameplay/cut_signals.h"

namespace rf {

class SpriteRenderer;

class Tutorial : public InjectedMono {
  RF_CLASS(Tutorial, InjectedMono)

 public:
  Tutorial() = default;
  static constexpr float kFadeDuration = 0.5f;

 protected:
  void OnSyncStart() override;

 private:
  void HideTutorial(RemoveTutorial data);
  void GiveWayToHint(HintGhostShown data);

  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  std::string _appearSound;
};

}  // namespace rf
