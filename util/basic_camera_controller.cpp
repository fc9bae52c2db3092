/*
 * Turns the pointer's movement since the last frame into a step of the object, along the object's
 * own right and up axes flattened to x and z. The first frame fetches the transform that later
 * frames move.
 */
#include "util/basic_camera_controller.h"

#include "kernel/class_builder.h"
#include "util/input_normalized.h"

namespace rf {

RF_DEFINE_CLASS(BasicCameraController, "BasicCameraController") { d.Field("Speed", &BasicCameraController::Speed); }

namespace {
constexpr float kStill = 1e-5f;  // a move this short or shorter is no direction
}

Vector2 BasicCameraController::GetMousePos() const { return InputNormalized::GetMousePos(GetEngine()); }

void BasicCameraController::OnFirstFrame() {
  _previousPos = GetMousePos();
  _tr = &GetTransform();
}

void BasicCameraController::OnFrame() {
  const Input& input = GetInput();
  // A new press starts from the current position, so movement made while the pointer was up does
  // not count as drag.
  if (input.PointerPressed()) _previousPos = GetMousePos();
  if (!input.PointerHeld() || !_tr) return;
  const Vector2 c = GetMousePos();
  const float dx = -(c.x - _previousPos.x);
  const float dy = c.y - _previousPos.y;
  const Quaternion rotation = _tr->Rotation();
  const Vector3 r = rotation * Vector3(1, 0, 0);
  const Vector3 u = rotation * Vector3(0, 1, 0);
  // dx was negated above and dy is subtracted here, so both axes run against the drag.
  Vector3 v(r.x * dx - u.x * dy, 0, r.z * dx - u.z * dy);
  const float length = glm::length(v);
  v = length > kStill ? v / length : Vector3(0, 0, 0);
  _tr->SetPosition(_tr->Position() + v * (GetTime().Delta() * Speed));
  _previousPos = c;
}

}  // namespace rf
