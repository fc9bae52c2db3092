/*
 * Records the outcome before looking at the bus, so a scene without a bus still reports its win or
 * loss.
 */
#include "gameplay/finish_report.h"

#include "core/signals/signal_bus.h"
#include "flow/signals/finish_signal.h"
#include "kernel/engine.h"

namespace rf {

void FireFinish(Engine& engine, SignalBus* bus, bool isWin) {
  engine.Reports().ReportOutcome(isWin ? "win" : "loss");
  if (!bus) return;
  FinishSignal signal;
  signal.IsWin = isWin;
  signal.AmountOfPoints = 0;
  signal.ShowPoints = false;
  bus->Fire(signal);
}

}  // namespace rf
