/*
 * Samples four direction keys and fires them as one signal, provided there is a bus and some key
 * is held. Holding only space still fires, with all four flags false; releasing everything fires
 * nothing.
 */
#include "samples/signals/input_signal_system.h"

#include "core/signals/signal_bus.h"
#include "kernel/class_builder.h"
#include "samples/signals/any_key.h"
#include "samples/signals/input_signal_data.h"

namespace rf {

// _signalBus is the In field every injected component has.
RF_DEFINE_CLASS(InputSignalSystem, "InputSignalSystem") {}

void InputSignalSystem::OnFrame() {
  const Input& input = GetInput();
  if (!_signalBus || !AnyKeyHeld(input)) return;
  InputSignalData data;
  data.IsUp = input.KeyHeld("w");
  data.IsDown = input.KeyHeld("s");
  data.IsRight = input.KeyHeld("d");
  data.IsLeft = input.KeyHeld("a");
  _signalBus->Fire(data);
}

}  // namespace rf
