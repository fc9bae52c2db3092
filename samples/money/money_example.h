#pragma once
// Shows the money service: a label of the balance, a button that adds 10 and one that
// takes 20, interactable only while the balance covers it.
#include "core/injected_mono.h"
#include "flow/money_system.h"
#include "kernel/ui/button.h"
#include "kernel/ui/text_label.h"

namespace rf {

class MoneyExample : public InjectedMono {
  RF_CLASS(MoneyExample, InjectedMono)

 public:
  static constexpr int32_t kIncrement = 10;
  static constexpr int32_t kDecrement = 20;

  Ref<TextLabel> MoneyText;
  Ref<Button> Decrement;

  // Bound to the buttons in the scene.
  void OnIncrepemtnWith10();
  void OnDecrementWith20();  // changes nothing while the balance is below 20

 protected:
  void OnFrame() override;

 private:
  MoneySystem* Money();

  Ref<MoneySystem> _moneySystem;
  bool _reportedMissing = false;
};

}  // namespace rf
