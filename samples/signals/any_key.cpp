/*
 * Forwards to Input, so the header needs only a forward declaration.
 */
#include "samples/signals/any_key.h"

#include "platform/input.h"

namespace rf {

bool AnyKeyHeld(const Input& input) { return input.AnyKeyHeld(); }

}  // namespace rf
