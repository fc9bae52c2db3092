#pragma once
// An orthographic camera looking down the z axis at its object's position.
#include "base/math_types.h"
#include "kernel/component.h"

namespace rf {

class Camera : public Component {
  RF_CLASS(Camera, Component)

 public:
  // Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }
  bool IsMain() const { return _main; }

  // Screen pixels (origin bottom left; z kept) to world and back.
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 WorldToScreen(Vector3 world) const;
  Vector2 ViewSize() const;  // width and height of the view in world units

 private:
  float _orthographicSize = 8;
  Color _background{0.118f, 0.133f, 0.208f, 1};
  bool _main = true;
};

}  // namespace rf
