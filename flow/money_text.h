#pragma once
// A label that shows the money balance in plain digits once injected.
#include "core/injected_mono.h"

namespace rf {

class MoneySystem;
class TextLabel;

class MoneyText : public InjectedMono {
  RF_CLASS(MoneyText, InjectedMono)

 public:
  MoneyText() = default;

 protected:
  void OnSyncStart() override;

 private:
  Ref<MoneySystem> _money;
  Ref<TextLabel> _text;
};

}  // namespace rf
