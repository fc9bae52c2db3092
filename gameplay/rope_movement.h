#pragma once
// A rope anchor that travels for ever along a closed loop of points, at a pace given in
// seconds per world unit.
#include <utility>
#include <vector>

#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class RopeMovement : public Behaviour {
  RF_CLASS(RopeMovement, Behaviour)

 public:
  RopeMovement() = default;

  // Level editing: add the object's current position as the last point; put the object
  // on the first point.
  void AddPoint();
  void MoveToFirstPoint();

  const std::vector<Vector3>& Points() const { return _points; }
  // The loop as the debug overlay draws it: each point to the next, the last back to the
  // first; nothing for fewer than two points.
  std::vector<std::pair<Vector3, Vector3>> PathLines() const;
  static constexpr Color kPathColor{0, 1, 0, 1};
  void AppendDebugLines(std::vector<DebugLine>& out) const override;

 protected:
  void OnFirstFrame() override;

 private:
  Routine MoveRoutine();

  std::vector<Vector3> _points;
  float _speed = 0;  // seconds of travel per world unit
};

}  // namespace rf
