#pragma once
// A beam between two posts that switches on and off on its own cycle: off for
// `_offSeconds` (flickering for the last `_warnSeconds` of it, or dim and steady with
// reduced motion), then on for `_onSeconds`.
// While on it cuts every rope link that crosses it, as the blade does (the weight drops
// that rope), and pops every bubble it touches; weights and everything else pass through
// unharmed. The beam runs along the gate's local x, `_length` long, centred on the gate;
// the posts stand at its two ends.
#include <string>
#include <vector>

#include "base/math_types.h"
#include "core/injected_mono.h"

namespace rf {

class LineRenderer;
class Transform;

class LaserGate : public InjectedMono {
  RF_CLASS(LaserGate, InjectedMono)

 public:
  enum class Phase { Off, Warning, On };

  LaserGate() = default;
  // The phase at `seconds` of scaled time into the level.
  Phase PhaseAt(double seconds) const;
  Phase Current() const { return PhaseAt(_elapsed); }
  // The two ends of the beam in world space.
  Vector2 End(int which) const;

  // How often the warning flicker turns the beam on and off again, in seconds.
  static constexpr double kFlickerPeriod = 0.1;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void Burn();
  void CutLinks(Vector2 from, Vector2 to);
  void PopBubbles(Vector2 from, Vector2 to);
  void Show(Phase phase);

  float _length = 4;
  float _onSeconds = 1.5f;
  float _offSeconds = 1.5f;  // 0: never off
  float _warnSeconds = 0.5f;
  float _phase = 0;           // seconds into the cycle at the level's start
  float _beamRadius = 0.08f;  // the half width that cuts
  Ref<Transform> _postA, _postB;
  Ref<LineRenderer> _beam;
  Ref<LineRenderer> _glow;
  std::string _onSound;
  std::string _zapSound;

  double _elapsed = 0;  // scaled seconds of physics steps
  Phase _shown = Phase::Off;
  bool _firstShow = true;
  std::vector<Ref<SceneObject>> _cut;  // cut and waiting for the end of their frame
  // Scratch lists of a burn, kept so that a step allocates nothing.
  std::vector<CastHit> _hits;
  std::vector<Component*> _bubbles;
};

}  // namespace rf
