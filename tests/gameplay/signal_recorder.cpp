/*
 * Subscribes one handler per signal type when sync starts. All but the rope-cut handler append a
 * word to one shared list, so a test can check order across types as well as counts. Payloads that
 * tests inspect go to separate lists.
 */
#include "signal_recorder.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/signals/signal_bus.h"
#include "kernel/class_builder.h"

namespace rf::test {

RF_DEFINE_CLASS(SignalRecorder, "SignalRecorder") {}

long long SignalRecorder::Count(const std::string& what) const { return std::count(heard.begin(), heard.end(), what); }

void SignalRecorder::OnSyncStart() {
  _signalBus->Sub(this, &SignalRecorder::OnHinge);
  _signalBus->Sub(this, &SignalRecorder::OnTutorial);
  _signalBus->Sub(this, &SignalRecorder::OnParticle);
  _signalBus->Sub(this, &SignalRecorder::OnFinish);
  _signalBus->Sub(this, &SignalRecorder::OnStar);
  _signalBus->Sub(this, &SignalRecorder::OnRopeCut);
}

void SignalRecorder::OnRopeCut(RopeCut) { ++ropeCuts; }

void SignalRecorder::OnHinge(RemoveHinge data) {
  heard.push_back("hinge");
  cutLinks.push_back(data.joint);
}
void SignalRecorder::OnTutorial(RemoveTutorial) { heard.push_back("tutorial"); }
void SignalRecorder::OnParticle(TriggerCutParticle data) {
  heard.push_back("particle");
  particlePositions.push_back(data.Pos);
}
void SignalRecorder::OnStar(StarCollected data) {
  heard.push_back("star");
  starPositions.push_back(data.Pos);
}
void SignalRecorder::OnFinish(FinishSignal data) {
  heard.push_back(data.IsWin ? "win" : "loss");
  // A finish with points fails the running test from here, but the handler still carries on to the
  // callback.
  EXPECT_EQ(data.AmountOfPoints, 0);
  EXPECT_FALSE(data.ShowPoints);
  // The outcome is already recorded when this runs; calling an empty std::function would throw.
  if (onFinish) onFinish();
}

}  // namespace rf::test
