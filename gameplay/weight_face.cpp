/*
 * Chooses a mood and a gaze for the weight each frame and turns them into child visibility, a
 * mouth curve, pupil offsets and scales. Gravity is read first, since the choice of mood needs the
 * current down direction and the startle timer; the mood is then shown, the pupils move toward the
 * gaze, and blinking and squashing run on their own timers. Collisions and the finish signal only
 * set state that later frames draw. The late frame resets the rotation, so gaze directions in
 * world axes also fit the pupils' local offsets.
 */
#include "gameplay/weight_face.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/signals/signal_bus.h"
#include "gameplay/beer_can.h"
#include "gameplay/collider_distance.h"
#include "gameplay/death_object.h"
#include "gameplay/death_zone.h"
#include "gameplay/weight.h"
#include "kernel/access_settings.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/physics/physics_world.h"
#include "kernel/render/line_renderer.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265f;
// Seconds between blinks, in turn, so the face never blinks like a clock.
constexpr std::array<float, 5> kBlinkGaps = {2.8f, 3.6f, 2.1f, 4.2f, 3.1f};

// A mouth: a curve y = y0 + bend * x^2 from -halfWidth to halfWidth, in the face's units.
std::vector<Vector3> MouthCurve(float halfWidth, float y0, float bend) {
  // A positive bend lifts the corners and a negative one drops them. With 0.1, -0.15 and 2.5 the
  // middle lies at -0.15 and both ends at -0.15 + 2.5 * 0.01 = -0.125, a smile; the nine points
  // are 0.025 apart.
  std::vector<Vector3> points;
  constexpr int kPoints = 9;
  for (int i = 0; i < kPoints; ++i) {
    const float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / (kPoints - 1);
    points.emplace_back(x, y0 + bend * x * x, 0);
  }
  return points;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

RF_DEFINE_CLASS(WeightFace, "WeightFace") {
  d.Field("_look", &WeightFace::_look);
  d.Field("_face", &WeightFace::_face);
  d.Field("_eyeLeft", &WeightFace::_eyeLeft);
  d.Field("_eyeRight", &WeightFace::_eyeRight);
  d.Field("_pupilLeft", &WeightFace::_pupilLeft);
  d.Field("_pupilRight", &WeightFace::_pupilRight);
  d.Field("_mouth", &WeightFace::_mouth);
  d.Field("_openMouth", &WeightFace::_openMouth);
  d.Field("_brows", &WeightFace::_brows);
  d.Field("_tear", &WeightFace::_tear);
  d.Field("_happyEyes", &WeightFace::_happyEyes);
  d.Field("_hazardDistance", &WeightFace::_hazardDistance);
  d.Field("_fallSpeed", &WeightFace::_fallSpeed);
  d.Field("_pupilTravel", &WeightFace::_pupilTravel);
}

void WeightFace::OnSyncStart() {
  _weight = Ref<Weight>(GetComponent<Weight>());
  _body = Ref<Body>(GetComponent<Body>());
  if (_signalBus) _signalBus->Sub(this, &WeightFace::OnFinish);
}

void WeightFace::OnFinish(FinishSignal signal) {
  // The first result stands: a later signal can neither change the mood nor squash the ball again.
  if (_finish != 0) return;
  _finish = signal.IsWin ? 1 : -1;
  if (signal.IsWin) Squash(0.14f);  // the landing in the cup
}

// Finds the closest point of the enabled hazard colliders and tells whether it is near enough to
// worry about. The colliders and the goal cup are gathered on the first call only, so hazards
// added later are not seen. The point is written even when the answer is false; with no usable
// hazard it is left untouched.
bool WeightFace::NearestHazard(Vector3& at) {
  if (!_hazardsFound) {
    // The level's hazards and cups are all in place by the first frame.
    _hazardsFound = true;
    auto gather = [this](Component* marker) {
      for (Collider* c : marker->GetObject().GetComponents<Collider>()) _hazards.emplace_back(c);
    };
    for (DeathZone* zone : GetEngine().FindActive<DeathZone>()) gather(zone);
    for (DeathObject* spikes : GetEngine().FindActive<DeathObject>()) gather(spikes);
    for (BeerCan* cup : GetEngine().FindActive<BeerCan>()) {
      // The first right finish found becomes the goal; further ones are ignored.
      if (cup->IsRightFinish() && !_goal) _goal = Ref<BeerCan>(cup);
    }
  }
  const Vector3 centre = GetTransform().Position();
  float best = -1;
  for (const Ref<Collider>& ref : _hazards) {
    Collider* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    const Vector3 p = NearestPointOf(*c, centre);
    const float d = glm::length(Vector2(p - centre));
    if (best < 0 || d < best) {
      best = d;
      at = p;
    }
  }
  const CircleCollider* ball = GetComponent<CircleCollider>();
  const float radius = ball ? WorldRadius(*ball) : 0;
  // Distance counts from the ball's edge: a point 1.5 from the centre of a ball of radius 0.4 is
  // 1.1 away, within the default 1.2. A best of -1 means nothing was found.
  return best >= 0 && best - radius <= _hazardDistance;
}

// The first case that holds wins: finish, startle, hazard, fall, then calm. After the finish it
// returns early, so the eyes no longer follow the blade.
WeightFace::Mood WeightFace::Decide() {
  _hasGaze = false;
  if (_finish != 0) {
    _hasGaze = true;
    _gaze = GetTransform().Position() + Vector3(0, _finish > 0 ? 1 : -1, 0);
    return _finish > 0 ? Mood::Happy : Mood::Sad;
  }
  Mood mood = Mood::Calm;
  Vector3 hazard;
  Body* body = _body.Get();
  const bool hanging = GetComponent<DistanceJoint>() != nullptr;
  // Down is the way gravity pulls, which a switch may have turned over.
  const Vector2 down = glm::length(_gravity) > 1e-6f ? glm::normalize(_gravity) : Vector2(0, -1);
  // Only the speed along gravity counts, so a fast sideways swing is no fall. With gravity turned
  // upward, a velocity of (0, 3) gives 3, above the default 2.5. A weight with any joint left is
  // hanging and never falls.
  const bool falling = !hanging && body && glm::dot(body->Velocity(), down) > _fallSpeed;
  if (_startled > 0) {
    mood = Mood::Worried;
    _hasGaze = true;
    _gaze = GetTransform().Position() + Vector3(down, 0);
  } else if (NearestHazard(hazard)) {
    mood = Mood::Worried;
    _hasGaze = true;
    _gaze = hazard;
  } else if (falling) {
    mood = Mood::Worried;
    _hasGaze = true;
    _gaze = GetTransform().Position() + Vector3(down, 0);
  } else {
    // At rest it eyes the cup it wants to reach.
    if (BeerCan* cup = _goal.Get()) {
      _hasGaze = true;
      _gaze = cup->GetTransform().Position();
    }
  }
  // While the player swipes, the eyes follow the blade.
  const Input& input = GetInput();
  Camera* camera = GetEngine().MainCamera();
  // A held pointer replaces the gaze but leaves the mood, so a worried face can still watch the
  // blade.
  if (camera && input.PointerHeld()) {
    const Vector2 p = input.PointerPosition();
    _hasGaze = true;
    _gaze = camera->ScreenToWorld({p.x, p.y, 0});
  }
  return mood;
}

bool WeightFace::LooksAt(Vector3& target) const {
  if (_hasGaze) target = _gaze;
  return _hasGaze;
}

void WeightFace::Show(Mood mood) {
  // The children are touched only on a change of mood. The extra flag lets the very first call
  // through: the mood starts as Calm, and without it a calm face would never be laid out.
  if (_shown && mood == _mood) return;
  _shown = true;
  _mood = mood;
  SetActive(_brows, mood == Mood::Worried || mood == Mood::Sad);
  SetActive(_openMouth, mood == Mood::Worried);
  SetActive(_tear, mood == Mood::Sad);
  SetActive(_happyEyes, mood == Mood::Happy);
  for (const Ref<Transform>& eye : {_eyeLeft, _eyeRight}) {
    if (Transform* e = eye.Get()) e->GetObject().SetActive(mood != Mood::Happy);
  }
  if (LineRenderer* mouth = _mouth.Get()) {
    // The open mouth stands in for the line while worried, so that mood needs no curve.
    mouth->SetEnabled(mood != Mood::Worried);
    switch (mood) {
      case Mood::Calm: mouth->SetPositions(MouthCurve(0.1f, -0.15f, 2.5f)); break;
      case Mood::Happy: mouth->SetPositions(MouthCurve(0.15f, -0.17f, 4.5f)); break;
      case Mood::Sad: mouth->SetPositions(MouthCurve(0.11f, -0.13f, -3.5f)); break;
      case Mood::Worried: break;
    }
  }
}

void WeightFace::MovePupils() {
  Vector2 want{0, 0};
  if (_hasGaze) {
    Vector2 toward = Vector2(_gaze - GetTransform().Position());
    const float length = glm::length(toward);
    // A target almost at the centre has no usable direction; the pupils then head for the middle
    // instead of dividing by zero.
    if (length > 1e-4f) want = toward / length * _pupilTravel;
  }
  // Eyes swing to a new target over a few frames rather than jumping.
  _pupilOffset += (want - _pupilOffset) * 0.35f;
  for (const Ref<Transform>& pupil : {_pupilLeft, _pupilRight}) {
    if (Transform* p = pupil.Get()) p->SetLocalPosition({_pupilOffset.x, _pupilOffset.y, p->LocalPosition().z});
  }
}

// Sets the eye and ball scales from the blink and squash timers, where -1 means not running. It
// also runs for a weight without a face, which therefore still squashes.
void WeightFace::Animate(float dt) {
  // Blinks: the eyes close and open again over kBlinkSeconds.
  float blink = 1;
  if (GetEngine().Access().ReducedMotion()) {
    _blinking = -1;  // eyes open and still
  } else if (_blinking >= 0) {
    _blinking += dt;
    const float u = std::min(_blinking / kBlinkSeconds, 1.0f);
    // Runs from 1 down to 0.1 at half time and back: 0.07 s into a 0.14 s blink the eyes are at
    // their narrowest. The floor of 0.1 keeps a thin slit.
    blink = 0.1f + 0.9f * std::abs(2 * u - 1);
    if (u >= 1) _blinking = -1;
  } else if ((_blinkIn -= dt) <= 0) {
    _blinking = 0;
    // The index steps before it is used: the starting gap of 2.8 is the table's first entry, so
    // 3.6 comes next, and after 3.1 the table starts over.
    _blinkIn = kBlinkGaps[static_cast<size_t>(++_blinkIndex) % kBlinkGaps.size()];
  }
  float open = 1;
  if (_mood == Mood::Worried) open = 1.15f;
  if (_mood == Mood::Sad) open = 0.8f;
  for (const Ref<Transform>& eye : {_eyeLeft, _eyeRight}) {
    if (Transform* e = eye.Get()) e->SetLocalScale({1, open * blink, 1});
  }

  // The squash: wider and flatter, then back, along the world's vertical.
  float squash = 0;
  if (_squashing >= 0) {
    _squashing += dt;
    const float u = std::min(_squashing / kSquashSeconds, 1.0f);
    // Half a sine wave that fades as it goes, ending at zero so the ball returns to its shape. The
    // landing's 0.14 gives 0.14 * 0.75 = 0.105 at half time, a scale of 1.105 by 0.895.
    squash = _squashAmount * std::sin(kPi * u) * (1 - u * 0.5f);
    if (u >= 1) _squashing = -1;
  }
  if (Transform* look = _look.Get()) look->SetLocalScale({1 + squash, 1 - squash, 1});
}

void WeightFace::Squash(float amount) {
  // A light touch during a stronger squash restarts the clock but keeps the larger amount; once
  // the squash is over, the old amount no longer counts.
  _squashAmount = std::max(amount, _squashing >= 0 ? _squashAmount : 0.0f);
  _squashing = 0;
}

void WeightFace::OnCollisionBegin(const Collision& collision) {
  const float speed = glm::length(collision.relativeVelocity);
  constexpr float kFromSpeed = 1.5f;  // gentler touches do not squash
  // A speed of 1.5 gives 0.0375; from 8.8 up the cap of 0.22 holds.
  if (speed >= kFromSpeed) Squash(std::min(0.22f, 0.025f * speed));
}

void WeightFace::WatchGravity(float dt) {
  const Vector2 now = GetEngine().Physics().Gravity();
  // The first frame only learns the level's gravity; a later turn startles.
  if (glm::length(_gravity) > 1e-6f && glm::dot(now, _gravity) < 0)
    _startled = kStartleSeconds;
  else
    _startled = std::max(0.0f, _startled - dt);
  _gravity = now;
}

void WeightFace::OnFrame() {
  // This must come before the mood is decided, or a turn of gravity would show a frame late.
  WatchGravity(GetTime().Delta());
  Weight* weight = _weight.Get();
  const bool counts = weight && weight->IsTargetWeight();
  SetActive(_face, counts);
  if (counts) {
    Show(Decide());
    MovePupils();
  }
  Animate(GetTime().Delta());
}

void WeightFace::OnLateFrame() {
  // Upright whatever the ball's spin, so the face never turns upside down.
  if (Transform* look = _look.Get()) look->SetRotation(Quaternion(1, 0, 0, 0));
}

}  // namespace rf
