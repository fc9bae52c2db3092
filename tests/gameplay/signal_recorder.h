#pragma once
// A test component that writes down every gameplay signal it hears, in order.
#include <functional>
#include <string>
#include <vector>

#include "core/injected_mono.h"
#include "flow/signals/finish_signal.h"
#include "flow/signals/rope_cut.h"
#include "flow/signals/star_collected.h"
#include "gameplay/cut_signals.h"

namespace rf::test {

class SignalRecorder : public InjectedMono {
  RF_CLASS(SignalRecorder, InjectedMono)

 public:
  SignalRecorder() = default;

  // "hinge", "tutorial", "particle", "star", "win", "loss", in the order heard.
  std::vector<std::string> heard;
  std::vector<Vector3> particlePositions;
  std::vector<Vector3> starPositions;
  std::vector<Ref<Link>> cutLinks;
  int ropeCuts = 0;  // RopeCut, counted apart from `heard`
  long long Count(const std::string& what) const;
  // Called inside the finish handler, while the sender is still in its call.
  std::function<void()> onFinish;

 protected:
  void OnSyncStart() override;

 private:
  void OnHinge(RemoveHinge data);
  void OnTutorial(RemoveTutorial data);
  void OnParticle(TriggerCutParticle data);
  void OnStar(StarCollected data);
  void OnRopeCut(RopeCut data);
  void OnFinish(FinishSignal data);
};

}  // namespace rf::test
