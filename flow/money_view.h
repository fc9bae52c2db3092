#pragma once
// The money panel: shown only while the level is being played, from the start tap to
// the level's end.
#include "core/injected_mono.h"
#include "flow/on_start_level.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class MoneyView : public InjectedMono {
  RF_CLASS(MoneyView, InjectedMono)

 public:
  MoneyView() = default;

 protected:
  void OnSyncStart() override;

 private:
  void OnStart(OnStartLevel obj);
  void OnFinishLevel(FinishSignal obj);
  void SetShown(bool shown);

  Ref<SceneObject> _root;
};

}  // namespace rf
