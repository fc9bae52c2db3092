#pragma once
// A test level of the five-level build, opened at a build index, with the signals of
// its bus at hand.
#include "core/signals/signal_bus.h"
#include "flow/signals/finish_signal.h"
#include "flow_fixture.h"

namespace rf::test {

class LevelSceneFixture : public FlowFixture {
 protected:
  void MakeEngine() override {
    FlowFixture::MakeEngine();
    engine->LoadBuildList("tests/flow/levels/five_levels.json");
  }
  void Open(int buildIndex = 1) {
    engine->LoadSceneNow(buildIndex);
    Step();
  }
  SignalBus& Bus() const { return MonoDI::Instance(*engine)->Signal(); }
  void Finish(bool win, int points = 0, bool showPoints = false) {
    FinishSignal signal;
    signal.IsWin = win;
    signal.AmountOfPoints = points;
    signal.ShowPoints = showPoints;
    Bus().Fire(signal);
  }
  // Steps for that many seconds of engine time (scaled by the time scale).
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace rf::test
