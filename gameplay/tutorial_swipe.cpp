#include "gameplay/tutorial_swipe.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/signals/signal_bus.h"
#include "kernel/class_builder.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/transform.h"

namespace rf {
namespace {

float Smooth(float u) { return u * u * (3 - 2 * u); }

}  // namespace

RF_DEFINE_CLASS(TutorialSwipe, "TutorialSwipe") {
  d.Field("_hand", &TutorialSwipe::_hand);
  d.Field("_stroke", &TutorialSwipe::_stroke);
  d.Field("_from", &TutorialSwipe::_from);
  d.Field("_to", &TutorialSwipe::_to);
  d.Field("_swipeSeconds", &TutorialSwipe::_swipeSeconds);
  d.Field("_pauseSeconds", &TutorialSwipe::_pauseSeconds);
}

void TutorialSwipe::OnSyncStart() {
  if (_signalBus) _signalBus->Sub(this, &TutorialSwipe::Stop);
  if (Transform* hand = _hand.Get()) _handScale = hand->LocalScale();
  Pose(0);
}

void TutorialSwipe::Stop(RemoveTutorial /*data*/) { _playing = false; }

void TutorialSwipe::OnFrame() {
  if (!_playing) return;  // it stays where the cut found it while the tutorial fades
  // Real time: the hand shows the move whatever the game's pace.
  _time = std::fmod(_time + GetTime().UnscaledDelta(), LoopSeconds());
  Pose(_time);
}

void TutorialSwipe::Pose(float t) {
  // Along the path: still while pressing, across while swiping, at the end after.
  const float along = Smooth(std::clamp((t - kPress) / _swipeSeconds, 0.0f, 1.0f));
  const float afterSwipe = t - kPress - _swipeSeconds;
  // Height above the screen: down during the press, lifted after the swipe, back in the pause.
  float lift = 0;
  if (t < kPress)
    lift = 1 - Smooth(t / kPress);
  else if (afterSwipe > 0)
    lift = Smooth(std::min(afterSwipe / kLift, 1.0f));
  const Vector3 tip = _from + (_to - _from) * along;
  if (Transform* hand = _hand.Get()) {
    hand->SetLocalPosition({tip.x + 0.12f * lift, tip.y + 0.18f * lift, hand->LocalPosition().z});
    const float s = 1 + 0.12f * lift;  // nearer the eye when lifted
    hand->SetLocalScale({_handScale.x * s, _handScale.y * s, _handScale.z});
  }
  if (SpriteRenderer* stroke = _stroke.Get()) {
    // The stroke shows from the press to the lift, then clears for the next pass.
    const bool drawn = t >= kPress && afterSwipe < kLift;
    const Vector3 mid = (_from + tip) * 0.5f;
    Transform& at = stroke->GetTransform();
    at.SetLocalPosition({mid.x, mid.y, at.LocalPosition().z});
    const float width = stroke->Size().y;
    stroke->SetSize(drawn ? Vector2(std::max(glm::length(tip - _from), width), width) : Vector2(0, width));
  }
}

}  // namespace rf
