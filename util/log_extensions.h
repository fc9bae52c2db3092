#pragma once
// Helpers that read as a chain: log a text and keep it, run a call on a condition.
#include <functional>
#include <string>

#include "base/log.h"
#include "base/math_types.h"

namespace rf::LogExtensions {

// Writes s to the log as information and returns it unchanged.
inline std::string Log(std::string s) {
  rf::Log::Info(s);
  return s;
}

// Runs call when b is true (If) or false (Else) and call is set; returns b.
inline bool If(bool b, const std::function<void()>& call) {
  if (b && call) call();
  return b;
}
inline bool Else(bool b, const std::function<void()>& call) {
  if (!b && call) call();
  return b;
}

// Whether v is at most dist long.
template <glm::length_t L>
bool IfMagnitude(const glm::vec<L, float>& v, float dist) {
  return glm::length(v) <= dist;
}
// Runs call when it is set and v is at most dist long; returns v.
template <glm::length_t L>
glm::vec<L, float> IfMagnitude(const glm::vec<L, float>& v, float dist, const std::function<void()>& call) {
  if (call && IfMagnitude(v, dist)) call();
  return v;
}

}  // namespace rf::LogExtensions
