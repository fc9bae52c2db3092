#pragma once
// The stars' reward: on the level's first finish signal, when it is a win, pays
// kMoneyPerStar for every star collected into MoneySystem, once. The finish signal itself
// carries no points; the win view shows what this paid.
#include <cstdint>

#include "core/injected_mono.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class LevelStars;
class MoneySystem;

class StarReward : public InjectedMono {
  RF_CLASS(StarReward, InjectedMono)

 public:
  static constexpr int32_t kMoneyPerStar = 10;

  StarReward() = default;

  // What the win paid; 0 before the win and for a win without stars.
  int32_t Paid() const { return _paid; }

 private:
  void OnFinishLevel(FinishSignal obj);

  Ref<MoneySystem> _money;
  Ref<LevelStars> _stars;
  int32_t _paid = 0;
  bool _handled = false;
};

}  // namespace rf
