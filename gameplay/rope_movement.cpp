/*
 * Runs one endless routine that tweens the object from point to point and sleeps for as long as
 * each tween lasts. The same list of points serves the routine, the two editing methods and the
 * debug overlay.
 */
#include "gameplay/rope_movement.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(RopeMovement, "RopeMovement") {
  d.Field("_points", &RopeMovement::_points);
  d.Field("_speed", &RopeMovement::_speed);
  d.Method("AddPoint", &RopeMovement::AddPoint);
  d.Method("MoveToFirstPoint", &RopeMovement::MoveToFirstPoint);
}

void RopeMovement::OnFirstFrame() { StartRoutine(MoveRoutine()); }

Routine RopeMovement::MoveRoutine() {
  // With no points there is nothing to wait on; the routine ends instead of spinning.
  if (_points.empty()) co_return;
  // The anchor sets off when the level starts, wherever the player reads it first.
  while (GetEngine().SimulationHeld()) co_await NextFrame{};
  for (;;) {
    for (size_t i = 0; i < _points.size(); ++i) {
      const Vector3 target = _points[i];
      // Measured from where the object stands now, so the first leg works from any starting place.
      // A distance of 4 at a _speed of 0.5 takes 2 seconds: a larger value is slower.
      const float seconds = glm::distance(GetTransform().Position(), target) * _speed;
      GetEngine().GetTweens().Move(GetTransform(), target, seconds).SetEase(Ease::Linear);
      co_await WaitSeconds{seconds};
    }
  }
}

void RopeMovement::AddPoint() { _points.push_back(GetTransform().Position()); }

void RopeMovement::MoveToFirstPoint() {
  if (_points.empty()) {
    Log::Warning(fmt::format("The anchor \"{}\" has no points to move to.", GetObject().Name()));
    return;
  }
  GetTransform().SetPosition(_points.front());
}

void RopeMovement::AppendDebugLines(std::vector<DebugLine>& out) const {
  for (const auto& [from, to] : PathLines()) out.push_back({from, to, kPathColor});
}

std::vector<std::pair<Vector3, Vector3>> RopeMovement::PathLines() const {
  std::vector<std::pair<Vector3, Vector3>> lines;
  if (_points.size() < 2) return lines;
  // The remainder closes the loop: 3 points give 0 to 1, 1 to 2 and 2 to 0.
  for (size_t i = 0; i < _points.size(); ++i) lines.emplace_back(_points[i], _points[(i + 1) % _points.size()]);
  return lines;
}

}  // namespace rf
