/*
 * Holds the host's presses and releases back until BeginFrame, so a tap shorter than a frame still
 * shows as both pressed and released.
 */
#include "input/input.h"

namespace rf {

void Input::Press(Vector2 position) {
  _position = position;
  _held = true;
  _pendingPress = true;
}

void Input::Release(Vector2 position) {
  _position = position;
  _held = false;
  _pendingRelease = true;
}

void Input::KeyDown(const std::string& key) {
  _keysHeld.insert(key);
  _pendingDown.insert(key);
}

void Input::KeyUp(const std::string& key) {
  _keysHeld.erase(key);
  _pendingUp.insert(key);
}

void Input::BeginFrame() {
  _pressedThisFrame = _pendingPress;
  _releasedThisFrame = _pendingRelease;
  _pendingPress = _pendingRelease = false;
  // The swap hands over the pending keys; the clears below drop the previous frame's.
  _keysDown.swap(_pendingDown);
  _keysUp.swap(_pendingUp);
  _pendingDown.clear();
  _pendingUp.clear();
}

}  // namespace rf
