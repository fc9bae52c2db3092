/*
 * Polls the injected money service each frame to refresh a label and a button, and changes the
 * balance from two handlers. All of them reach the service through Money() and do nothing when it
 * returns null.
 */
#include "samples/money/money_example.h"

#include <string>

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(MoneyExample, "MoneyExample") {
  d.In("_moneySystem", &MoneyExample::_moneySystem);
  d.Field("MoneyText", &MoneyExample::MoneyText);
  d.Field("Decrement", &MoneyExample::Decrement);
  d.Method("OnIncrepemtnWith10", &MoneyExample::OnIncrepemtnWith10);
  d.Method("OnDecrementWith20", &MoneyExample::OnDecrementWith20);
}

// OnFrame asks again every frame, so _reportedMissing keeps a missing service to one error for
// each component.
MoneySystem* MoneyExample::Money() {
  MoneySystem* money = _moneySystem.Get();
  if (!money && !_reportedMissing) {
    _reportedMissing = true;
    Log::Error(
        fmt::format("MoneyExample on \"{}\" has no MoneySystem; put one in the System template.", GetObject().Name()));
  }
  return money;
}

void MoneyExample::OnIncrepemtnWith10() {
  if (MoneySystem* money = Money()) money->Add(kIncrement);
}

void MoneyExample::OnDecrementWith20() {
  if (MoneySystem* money = Money()) money->Decrement(kDecrement);
}

void MoneyExample::OnFrame() {
  MoneySystem* money = Money();
  if (!money) return;
  // The label and the button are each optional; leaving one unset does not stop the other from
  // updating.
  if (MoneyText) MoneyText->SetText(std::to_string(money->PlayerMoney()));
  if (Decrement) Decrement->SetInteractable(money->IsPurchasable(kDecrement));
}

}  // namespace rf
