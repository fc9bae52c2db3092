#pragma once
// The four direction keys as InputSystem read them this frame.

namespace rf {

class InputSystem;

class InputData {
 public:
  bool IsUp() const { return _isUp; }
  bool IsDown() const { return _isDown; }
  bool IsRight() const { return _isRight; }
  bool IsLeft() const { return _isLeft; }

 private:
  friend class InputSystem;  // the only writer
  bool _isUp = false;
  bool _isDown = false;
  bool _isRight = false;
  bool _isLeft = false;
};

}  // namespace rf
