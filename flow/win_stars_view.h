#pragma once
// The stars on the win view: when the view opens, its star icons fill one after another
// up to the count the level was won with, and the earn line shows what the stars paid.
#include <vector>

#include "core/injected_mono.h"
#include "kernel/routine.h"

namespace rf {

class LevelStars;
class StarReward;
class TextLabel;

class WinStarsView : public InjectedMono {
  RF_CLASS(WinStarsView, InjectedMono)

 public:
  // Scaled seconds before the first star fills and between stars.
  static constexpr float kFirstDelay = 0.35f;
  static constexpr float kStep = 0.3f;

  WinStarsView() = default;

  // Stars filled so far.
  int Shown() const { return _shown; }

 protected:
  void OnEnable() override;

 private:
  Routine Fill();

  Ref<LevelStars> _levelStars;
  Ref<StarReward> _reward;
  std::vector<Ref<TextLabel>> _stars;
  Ref<SceneObject> _earn;
  Ref<TextLabel> _earnText;
  int _shown = 0;
};

}  // namespace rf
