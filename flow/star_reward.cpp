/*
 * Pays for a win from the first finish signal only, then leaves the sum for Paid() to report.
 */
#include "flow/star_reward.h"

#include <fmt/format.h>

#include "base/log.h"
#include "flow/level_stars.h"
#include "flow/money_system.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(StarReward, "StarReward") {
  d.In("_money", &StarReward::_money);
  d.In("_stars", &StarReward::_stars);
  d.Sub("OnFinishLevel", &StarReward::OnFinishLevel);
}

void StarReward::OnFinishLevel(FinishSignal obj) {
  if (_handled) return;
  // Set before the win check, so a loss uses up the one chance too and a later win signal pays
  // nothing.
  _handled = true;
  if (!obj.IsWin) return;
  LevelStars* stars = _stars.Get();
  MoneySystem* money = _money.Get();
  if (!stars || !money) {
    Log::Error(fmt::format("StarReward on \"{}\" needs LevelStars and MoneySystem; the stars pay nothing.",
                           GetObject().Name()));
    return;
  }
  const int32_t amount = kMoneyPerStar * stars->Collected();
  // Three stars give 3 * 10 = 30; _paid stays 0 if Add refuses the amount.
  if (amount > 0 && money->Add(amount)) _paid = amount;
}

}  // namespace rf
