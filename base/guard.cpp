/*
 * Turns the exception being handled into one logged error: its message or type, the failing method
 * and its owner, and the throw location when the build records it. WhatFailed rethrows to learn
 * the type, so LogFailure needs an exception that a catch block is still handling.
 */
#include "base/guard.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

#include <fmt/format.h>

#include "base/class_info.h"
#include "base/log.h"
#include "base/object.h"
#include "base/throw_site.h"

namespace rf {
std::string ReadableTypeName(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied and then freed; a name it
  // rejects comes back still mangled.
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return out;
}

namespace {

// What the exception being handled says about itself.
std::string WhatFailed() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
#ifdef __EMSCRIPTEN__
    return "a thrown value that is no std::exception";  // the browser build's runtime cannot name its type
#else
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? "a thrown " + ReadableTypeName(type->name()) : "an unknown error";
#endif
  }
}

}  // namespace

std::string GuardName(const Object& who) { return who.Class().name; }

void LogFailure(const std::string& who, const std::string& method) noexcept {
  try {
    std::string what = WhatFailed();
    std::string where;
    if (!ThrowSite::Recorded()) {
      where = "\n(this build does not record where exceptions are thrown)";
    } else if (std::string trace = ThrowSite::LastTrace(); !trace.empty()) {
      where = "\nThrown at: " + trace;
    }
    // Method Update with who Rope gives "Update of Rope failed"; an empty who gives "Update
    // failed".
    std::string head = who.empty() ? fmt::format("{} failed", method) : fmt::format("{} of {} failed", method, who);
    Log::Error(fmt::format("{}: {}{}", head, what, where));
  } catch (...) {
    // Nothing is left to report with.
  }
}

}  // namespace rf
