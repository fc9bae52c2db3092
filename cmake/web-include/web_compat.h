#pragma once
// Included before every file of the browser build: C++20 library functions that
// emscripten 3.1.6's libc++ 13 lacks, made from what it has.
#ifdef __cplusplus
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept { return __builtin_bit_cast(To, from); }
#endif

// The shortest scientific text that reads back as the same value, as to_chars writes it:
// the correctly rounded %e text at the first precision that round-trips.
template <class Float>
to_chars_result __ropefall_to_chars_scientific(char* first, char* last, Float value) {
  char text[64];
  int length = 0;
  for (int precision = 0; precision < numeric_limits<Float>::max_digits10; ++precision) {
    length = snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
    Float back =
        is_same_v<Float, float> ? static_cast<Float>(strtof(text, nullptr)) : static_cast<Float>(strtod(text, nullptr));
    if (back == value) break;
  }
  if (length < 0 || last - first < length) return {last, errc::value_too_large};
  memcpy(first, text, static_cast<size_t>(length));
  return {first + length, errc()};
}

// Only the scientific form is made; the others are refused.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  if (format != chars_format::scientific) return {first, errc::invalid_argument};
  return __ropefall_to_chars_scientific(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  if (format != chars_format::scientific) return {first, errc::invalid_argument};
  return __ropefall_to_chars_scientific(first, last, value);
}

}  // namespace std
#endif
