#pragma once
// The face of the target weight, drawn by child sprites and a line: it stays upright
// while the ball rolls, its eyes follow the blade while the player swipes and blink now
// and then (never with reduced motion), it looks worried near a hazard and while it falls, happy once the level is
// won and sad once it is lost, startled for a moment when gravity turns over (its eyes
// go the new way down), and the ball squashes a little when it lands or bounces.
// Only the look changes; the weight's body and collider are left alone. A weight that
// does not count shows no face.
#include <vector>

#include "core/injected_mono.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class BeerCan;
class Body;
class Collider;
class LineRenderer;
class Weight;

class WeightFace : public InjectedMono {
  RF_CLASS(WeightFace, InjectedMono)

 public:
  enum class Mood { Calm, Worried, Happy, Sad };

  WeightFace() = default;

  Mood Expression() const { return _mood; }
  // Where the eyes look, in world units; none while they look ahead.
  bool LooksAt(Vector3& target) const;

  static constexpr float kBlinkSeconds = 0.14f;
  static constexpr float kSquashSeconds = 0.22f;
  static constexpr float kStartleSeconds = 0.8f;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnCollisionBegin(const Collision& collision) override;

 private:
  void OnFinish(FinishSignal signal);
  Mood Decide();
  bool NearestHazard(Vector3& at);
  void Show(Mood mood);
  void MovePupils();
  void Animate(float dt);
  void Squash(float amount);
  void WatchGravity(float dt);

  Ref<Transform> _look;  // upright; holds the ball and the face
  Ref<SceneObject> _face;
  Ref<Transform> _eyeLeft, _eyeRight, _pupilLeft, _pupilRight;
  Ref<LineRenderer> _mouth;
  Ref<SceneObject> _openMouth;  // the worried "o"
  Ref<SceneObject> _brows;
  Ref<SceneObject> _tear;
  Ref<SceneObject> _happyEyes;   // shown instead of the eyes when happy
  float _hazardDistance = 1.2f;  // world units between the ball's edge and a hazard
  float _fallSpeed = 2.5f;       // world units a second, downwards, that count as falling
  float _pupilTravel = 0.045f;   // how far a pupil moves from the middle of its eye

  Ref<Weight> _weight;
  Ref<Body> _body;
  std::vector<Ref<Collider>> _hazards;
  Ref<BeerCan> _goal;  // the cup it wants
  bool _hazardsFound = false;
  Mood _mood = Mood::Calm;
  bool _shown = false;
  int _finish = 0;  // 1 won, -1 lost
  bool _hasGaze = false;
  Vector3 _gaze{0, 0, 0};
  Vector2 _pupilOffset{0, 0};
  float _blinkIn = 2.8f, _blinking = -1;
  int _blinkIndex = 0;
  float _squashing = -1, _squashAmount = 0;
  Vector2 _gravity{0, 0};  // as seen last frame
  float _startled = 0;     // seconds left
};

}  // namespace rf
