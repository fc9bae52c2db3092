#include "base/throw_site.h"

#include <cstdint>
#include <sstream>
#include <typeinfo>

// Clang links the address sanitizer's own stand-in for __cxa_throw into the program,
// where a second one cannot sit; GCC's lives in libasan, which the one here calls on to.
#if defined(__clang__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROPEFALL_STATIC_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(ROPEFALL_STATIC_ADDRESS_SANITIZER)
#include <dlfcn.h>

#include <backward.hpp>
#define ROPEFALL_RECORDS_THROW_SITES 1
#endif

namespace rf {
namespace {

constexpr size_t kDepth = 24;

#ifdef ROPEFALL_RECORDS_THROW_SITES
struct LastThrow {
  backward::StackTrace stack;
  bool set = false;
};
thread_local LastThrow lastThrow;

// Records the stack from the frame that called `hook` (a function of a few dozen bytes).
[[gnu::noinline]] void RecordThrowSite(const void* hook) noexcept {
  try {
    auto& stack = lastThrow.stack;
    stack.load_here(kDepth + 8);
    size_t skip = 0;
    for (size_t i = 0; i < stack.size() && i < 8; ++i) {
      auto at = reinterpret_cast<uintptr_t>(stack[i].addr);
      auto start = reinterpret_cast<uintptr_t>(hook);
      if (at >= start && at < start + 256) skip = i + 1;
    }
    stack.skip_n_firsts(skip);
    lastThrow.set = true;
  } catch (...) {
    lastThrow.set = false;
  }
}
#endif

}  // namespace

bool ThrowSite::Recorded() {
#ifdef ROPEFALL_RECORDS_THROW_SITES
  return true;
#else
  return false;
#endif
}

std::string ThrowSite::LastTrace() {
#ifdef ROPEFALL_RECORDS_THROW_SITES
  if (!lastThrow.set) return {};
  backward::Printer printer;
  printer.snippet = false;
  printer.color_mode = backward::ColorMode::never;
  printer.address = true;
  std::ostringstream out;
  printer.print(lastThrow.stack, out);
  return out.str();
#else
  return {};
#endif
}

}  // namespace rf

#ifdef ROPEFALL_RECORDS_THROW_SITES
// Stands in front of the runtime's __cxa_throw for the code linked into this program:
// records the stack, then throws as usual.
// (noreturn comes from the runtime's own declaration.)
extern "C" void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const Throw real = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  rf::RecordThrowSite(reinterpret_cast<const void*>(&__cxa_throw));
  real(object, type, destroy);
  __builtin_unreachable();
}
#endif
