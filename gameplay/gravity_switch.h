#pragma once
// A button on the level: a tap turns the world's gravity upside down for every body, and
// the next tap turns it back. Its arrow points the way gravity pulls, turning over a
// moment after each tap; every switch of the level shows the same way. The level's
// gravity is given back when the switch goes with its scene.
#include <string>

#include "gameplay/tappable.h"

namespace rf {

class Transform;

class GravitySwitch : public Tappable {
  RF_CLASS(GravitySwitch, Tappable)

 public:
  GravitySwitch() = default;
  void OnTap() override;
  // Gravity pulls upwards now.
  bool Flipped() const;
  // The arrow's angle in degrees for a pull along `gravity` (0: pointing up).
  static float ArrowAngle(Vector2 gravity);

  // Degrees a second the arrow turns towards the new way.
  static constexpr float kArrowTurnSpeed = 900;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  Ref<Transform> _arrow;
  std::string _flipSound;

  Vector2 _levelGravity{0, -9.81f};  // as the scene began
  float _arrowAngle = 180;
};

}  // namespace rf
