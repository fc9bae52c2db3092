#pragma once
// The star counter at the top of the level: each collected star leaves the world as a
// star that flies from where it was taken to the next icon of the counter, which then
// fills with a pop.
#include <vector>

#include "core/injected_mono.h"
#include "flow/signals/star_collected.h"

namespace rf {

class TextLabel;

class StarCounter : public InjectedMono {
  RF_CLASS(StarCounter, InjectedMono)

 public:
  static constexpr float kFlightSeconds = 0.55f;
  static constexpr float kFlyerSize = 64;

  StarCounter() = default;

  // Stars that reached the counter.
  int Filled() const { return _filled; }
  // Stars on their way.
  int Flying() const { return _launched - _filled; }

 protected:
  void OnSyncStart() override;

 private:
  void OnStar(StarCollected obj);
  void Arrive(size_t slot, Ref<SceneObject> flyer);

  std::vector<Ref<TextLabel>> _icons;
  Ref<SceneObject> _flightLayer;  // the canvas object the flying stars are drawn on
  int _launched = 0;
  int _filled = 0;
};

}  // namespace rf
