/*
 * Forwards to Input::AnyKeyHeld, so callers need only a forward declaration of Input.
 */
#include "samples/signals/any_key.h"

#include "input/input.h"

namespace rf {

bool AnyKeyHeld(const Input& input) { return input.AnyKeyHeld(); }

}  // namespace rf
