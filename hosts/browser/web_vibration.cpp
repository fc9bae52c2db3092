#include "hosts/browser/web_vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace rf {
namespace {

// clang-format off
EM_JS(int, can_vibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(int, vibrate, (int milliseconds), { try { return navigator.vibrate(milliseconds) ? 1 : 0; } catch (e) { return 0; } });
// clang-format on

}  // namespace

bool WebVibration::Available() { return can_vibrate() != 0; }

// A phone's motor has one strength; the pulse's length is what is felt.
bool WebVibration::Pulse(float /*strength*/, int milliseconds) { return vibrate(milliseconds) != 0; }

}  // namespace rf
#endif
