#pragma once
// Small helpers on booleans.

namespace rf::BoolExtensionMethods {

constexpr bool Invert(bool b) { return !b; }
constexpr int ToInt(bool b) { return b ? 1 : 0; }

}  // namespace rf::BoolExtensionMethods
