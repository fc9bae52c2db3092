/*
 * Writes the balance into the label once at start, so MoneySystem::OnInit must have read the
 * stored balance by then.
 */
#include "flow/money_text.h"

#include <string>

#include "flow/money_system.h"
#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(MoneyText, "MoneyText") {
  d.In("_money", &MoneyText::_money);
  d.Get("_text", &MoneyText::_text);
}

void MoneyText::OnSyncStart() {
  TextLabel* text = _text.Get();
  if (!text || !_money) return;
  text->SetText(std::to_string(_money->PlayerMoney()));
}

}  // namespace rf
