#pragma once
// The player's money. The balance is read from the preferences store when the scene's
// container initialises and stored again at every change, so the next scene sees it.
#include <cstdint>

#include "core/i_init_system.h"
#include "kernel/behaviour.h"

namespace rf {

class MoneySystem : public Behaviour, public IInitSystem {
  RF_CLASS(MoneySystem, Behaviour)

 public:
  static constexpr const char* PlayerMoneyPrefsId = "PlayerMoney";

  MoneySystem() = default;

  void OnInit() override;

  int32_t PlayerMoney() const { return _playerMoney; }
  bool IsPurchasable(int32_t price) const { return _playerMoney >= price; }
  // Adds a positive amount; false (and nothing changed) below 1. A sum beyond the
  // largest balance stops at the largest balance.
  bool Add(int32_t money);
  // Takes the amount off; false (and nothing changed) when the balance is short or the
  // amount is negative (which would pay the player).
  bool Decrement(int32_t money);

 private:
  // Never negative; stored at once.
  void SetPlayerMoney(int64_t value);

  int32_t _playerMoney = 0;
};

}  // namespace rf
