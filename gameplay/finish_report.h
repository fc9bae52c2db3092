#pragma once
// Fires a level's outcome and reports it as the scene's outcome for run summaries.
namespace rf {

class Engine;
class SignalBus;

// Reports the outcome first (a run summary keeps only a scene's first), then fires
// FinishSignal (IsWin, 0 points, no points shown) on the bus when there is one.
void FireFinish(Engine& engine, SignalBus* bus, bool isWin);

}  // namespace rf
