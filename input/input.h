#pragma once
// The primary pointer and keys, as a host (window or input script) feeds them. Positions
// are pixels with the origin at the bottom left of the screen.
#include <set>
#include <string>

#include "base/math_types.h"

namespace rf {

class Input {
 public:
  // Read by the game.
  bool PointerPressed() const { return _pressedThisFrame; }
  bool PointerHeld() const { return _held; }
  bool PointerReleased() const { return _releasedThisFrame; }
  Vector2 PointerPosition() const { return _position; }
  bool KeyHeld(const std::string& key) const { return _keysHeld.count(key) > 0; }
  bool KeyPressed(const std::string& key) const { return _keysDown.count(key) > 0; }
  bool KeyReleased(const std::string& key) const { return _keysUp.count(key) > 0; }
  bool AnyKeyHeld() const { return !_keysHeld.empty(); }

  // Fed by the host between frames. Key names are lower case ("r", "space", "f1").
  void Press(Vector2 position);
  void Move(Vector2 position) { _position = position; }
  void Release(Vector2 position);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);

  // Called by the engine at the start of a frame: what the host fed since the last
  // frame becomes this frame's presses and releases.
  void BeginFrame();

 private:
  Vector2 _position{0, 0};
  bool _held = false;
  bool _pendingPress = false, _pendingRelease = false;
  bool _pressedThisFrame = false, _releasedThisFrame = false;
  std::set<std::string> _keysHeld, _pendingDown, _pendingUp, _keysDown, _keysUp;
};

}  // namespace rf
