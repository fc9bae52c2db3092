/*
 * Loses the level once the target weight is wholly outside the camera's view, or has stayed slow
 * and unattached for long enough. The check runs each frame until a finish arrives on the bus or
 * this watch fires its own loss; both set the same flag, so it fires at most one.
 */
#include "gameplay/lost_weight_watch.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/signals/signal_bus.h"
#include "gameplay/collider_distance.h"
#include "gameplay/finish_report.h"
#include "gameplay/weight.h"
#include "kernel/camera.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"

namespace rf {

RF_DEFINE_CLASS(LostWeightWatch, "LostWeightWatch") {
  d.Field("_restSpeed", &LostWeightWatch::_restSpeed);
  d.Field("_restSeconds", &LostWeightWatch::_restSeconds);
}

void LostWeightWatch::OnSyncStart() {
  _weight = Ref<Weight>(GetComponent<Weight>());
  _body = Ref<Body>(GetComponent<Body>());
  if (_signalBus) _signalBus->Sub(this, &LostWeightWatch::OnFinish);
}

void LostWeightWatch::OnFinish(FinishSignal /*signal*/) { _finished = true; }

bool LostWeightWatch::OutOfView() const {
  Camera* camera = GetEngine().MainCamera();
  if (!camera) return false;
  const Vector3 at = GetTransform().Position();
  float radius = 0;
  if (CircleCollider* circle = GetComponent<CircleCollider>()) radius = WorldRadius(*circle);
  const Vector2 half = camera->ViewSize() * 0.5f;
  const Vector3 centre = camera->GetTransform().Position();
  // The weight is out only when its whole circle has left the view. With the camera at x = 0, a
  // half width of 5 and a radius of 0.5, that is beyond x = 5.5.
  return at.x + radius < centre.x - half.x || at.x - radius > centre.x + half.x || at.y + radius < centre.y - half.y ||
         at.y - radius > centre.y + half.y;
}

bool LostWeightWatch::Hanging() const { return GetComponent<DistanceJoint>() != nullptr; }

void LostWeightWatch::OnFrame() {
  Weight* weight = _weight.Get();
  if (_finished || !weight || !weight->IsTargetWeight()) return;
  if (GetEngine().SimulationHeld()) {
    // Held time must not count as rest, so the timer starts again from zero afterwards.
    _rested = 0;
    return;
  }
  if (OutOfView()) return Lose();
  Body* body = _body.Get();
  const bool slow = body && body->Simulated() && glm::length(body->Velocity()) < _restSpeed;
  // Rest has to be unbroken: one fast or hanging frame clears it, so brief pauses at the top of a
  // bounce never add up.
  _rested = slow && !Hanging() ? _rested + GetTime().Delta() : 0;
  if (_rested >= _restSeconds) Lose();
}

void LostWeightWatch::Lose() {
  _finished = true;
  FireFinish(GetEngine(), _signalBus.Get(), false);
}

}  // namespace rf
