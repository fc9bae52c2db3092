/*
 * Negates the physics world's gravity on a tap and turns an arrow after it frame by frame. The
 * arrow reads gravity from the world, not from the tap, so a flip made by another switch moves it
 * too. The gravity found at creation is the reference for the flipped test and the value put back
 * at the end.
 */
#include "gameplay/gravity_switch.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/physics/physics_world.h"

namespace rf {

RF_DEFINE_CLASS(GravitySwitch, "GravitySwitch") {
  d.Field("_arrow", &GravitySwitch::_arrow);
  d.Field("_flipSound", &GravitySwitch::_flipSound);
}

float GravitySwitch::ArrowAngle(Vector2 gravity) {
  // Zero gravity has no direction, so the arrow rests pointing down.
  if (glm::length(gravity) < 1e-6f) return 180;
  // Gravity (0, -9.81) gives -90 - 90 = -180, which is down.
  return glm::degrees(std::atan2(gravity.y, gravity.x)) - 90.0f;
}

void GravitySwitch::OnCreate() {
  _levelGravity = GetEngine().Physics().Gravity();
  _arrowAngle = ArrowAngle(_levelGravity);
  if (Transform* arrow = _arrow.Get()) arrow->SetLocalAngle(_arrowAngle);
}

bool GravitySwitch::Flipped() const { return glm::dot(GetEngine().Physics().Gravity(), _levelGravity) < 0; }

void GravitySwitch::OnTap() {
  PhysicsWorld& physics = GetEngine().Physics();
  physics.SetGravity(-physics.Gravity());
  GetEngine().GetAudio().PlayAt(_flipSound, GetTransform().Position());
}

void GravitySwitch::OnFrame() {
  Transform* arrow = _arrow.Get();
  if (!arrow) return;
  // The shortest turn to the way gravity pulls now, at a steady pace.
  const float target = ArrowAngle(GetEngine().Physics().Gravity());
  // The difference lands within 180 degrees either way, so a half turn takes 0.2 seconds at 900
  // degrees a second.
  float delta = std::remainder(target - _arrowAngle, 360.0f);
  const float most = kArrowTurnSpeed * GetTime().Delta();
  if (std::abs(delta) > most) delta = std::copysign(most, delta);
  _arrowAngle += delta;
  arrow->SetLocalAngle(_arrowAngle);
}

void GravitySwitch::OnDestroyed() {
  // The world outlives the scene; the next level must not start upside down.
  GetEngine().Physics().SetGravity(_levelGravity);
}

}  // namespace rf
