/*
 * Makes one InputData in the first frame and overwrites it in place on later updates, so a pointer
 * from GetInputData keeps showing the current keys.
 */
#include "samples/injection/input_system.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(InputSystem, "InputSystem") {}

void InputSystem::OnFirstFrame() { _inputData = std::make_unique<InputData>(); }

void InputSystem::OnFrame() {
  if (!_inputData) return;
  const Input& input = GetInput();
  _inputData->_isUp = input.KeyHeld("w");
  _inputData->_isDown = input.KeyHeld("s");
  _inputData->_isRight = input.KeyHeld("d");
  _inputData->_isLeft = input.KeyHeld("a");
}

}  // namespace rf
