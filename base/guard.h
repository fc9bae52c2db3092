#pragma once
// Every call from the engine or the framework into game code runs inside Guard: a
// failure of any kind (a thrown int too) is logged once, naming who failed, the method
// or handler, and where it was thrown, and the caller goes on.
#include <string>
#include <utility>

namespace rf {

class Object;

// How a failing callee is named in the log. Overloads for engine types live beside them
// (a component also names its scene object); they run only when something failed.
std::string GuardName(const Object& who);
inline std::string GuardName(const char* who) { return who ? who : ""; }
inline const std::string& GuardName(const std::string& who) { return who; }

// A type's name as written in C++, from typeid(T).name().
std::string ReadableTypeName(const char* mangled);

// Logs the exception being handled as a failure of who's method; call it only inside a
// catch block.
[[gnu::cold]] void LogFailure(const std::string& who, const std::string& method) noexcept;

// Runs body; says whether it finished without throwing. A template, so a call costs no
// allocation and no indirection; who and method are named only when body failed.
template <class Who, class Method, class Body>
bool Guard(const Who& who, const Method& method, Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    try {
      LogFailure(GuardName(who), GuardName(method));
    } catch (...) {
      LogFailure("?", "?");
    }
    return false;
  }
}

}  // namespace rf
