/*
 * Holds the balance in memory and writes it through to the preferences at each change, with
 * SetPlayerMoney as the one place that stores it.
 */
#include "flow/money_system.h"

#include <algorithm>
#include <limits>

#include "kernel/class_builder.h"
#include "kernel/preferences.h"

namespace rf {

RF_DEFINE_CLASS(MoneySystem, "MoneySystem") {}

void MoneySystem::OnInit() {
  // A damaged store may hold a negative balance; the balance is never negative.
  _playerMoney = std::max<int32_t>(0, GetEngine().Prefs().GetInt(PlayerMoneyPrefsId, 0));
}

void MoneySystem::SetPlayerMoney(int64_t value) {
  value = std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
  _playerMoney = static_cast<int32_t>(value);
  GetEngine().Prefs().SetInt(PlayerMoneyPrefsId, _playerMoney);
}

bool MoneySystem::Add(int32_t money) {
  if (money < 1) return false;
  // Widened before adding: 2147483647 + 5 would overflow 32 bits, but here reaches the clamp and
  // stays 2147483647.
  SetPlayerMoney(static_cast<int64_t>(_playerMoney) + money);
  return true;
}

bool MoneySystem::Decrement(int32_t money) {
  // Zero is accepted, so a free purchase succeeds.
  if (money < 0 || _playerMoney < money) return false;
  SetPlayerMoney(static_cast<int64_t>(_playerMoney) - money);
  return true;
}

}  // namespace rf
