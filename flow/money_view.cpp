/*
 * Switches one scene object on and off with the level: hidden at the scene's sync start, shown by
 * the start signal, hidden again by a win or a loss alike.
 */
#include "flow/money_view.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(MoneyView, "MoneyView") {
  d.Field("_root", &MoneyView::_root);
  d.Sub("OnStart", &MoneyView::OnStart);
  d.Sub("OnFinishLevel", &MoneyView::OnFinishLevel);
}

void MoneyView::SetShown(bool shown) {
  if (SceneObject* root = _root.Get()) root->SetActive(shown);
}

void MoneyView::OnSyncStart() { SetShown(false); }
void MoneyView::OnStart(OnStartLevel /*obj*/) { SetShown(true); }
void MoneyView::OnFinishLevel(FinishSignal /*obj*/) { SetShown(false); }

}  // namespace rf
