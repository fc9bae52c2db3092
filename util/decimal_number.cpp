/*
 * Turns numbers into decimal digits and formats them as text. The factories fill a sign, a digit
 * string and the position of the decimal mark, and Trim brings these into one normal form that the
 * other methods rely on. Scaling only moves the mark, and rounding works on the characters and
 * trims again. FixedText rounds before it writes, while GeneralText chooses between FixedText and
 * exponent notation. The free functions at the end deal with NaN and the infinities, which the
 * class refuses.
 */
#include "util/decimal_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace rf {
namespace {

// Parses the shortest scientific text that std::to_chars writes, "-d.ddde+XX".
template <typename Float>
void ParseShortest(Float value, bool& negative, std::string& digits, int& point) {
  // Ample room: the shortest scientific form of a double takes at most 24 characters, as in
  // -2.2250738585072014e-308.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (result.ec != std::errc()) throw std::logic_error("number does not fit its buffer");
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t e = text.find('e');
  digits.clear();
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + 1);
  const char* first = exponentText.data();
  // std::from_chars accepts a minus sign but no plus sign, so the plus has to be skipped first.
  if (*first == '+') ++first;
  std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
  // Scientific text has one digit before the mark, while _point counts from in front of all
  // digits. For 1.25e+00 the digits are 125 and the point is 1, meaning 0.125 x 10^1.
  point = exponent + 1;
}

}  // namespace

// 1500 first gives the digits 1500 and point 4. Trim shortens the digits to 15 and leaves the
// point, so the value stays 0.15 x 10^4.
DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
  DecimalNumber number;
  number._negative = value < 0;
  // Unsigned negation keeps the smallest int64 in range.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  number._digits = std::to_string(magnitude);
  number._point = static_cast<int>(number._digits.size());
  number.Trim();
  return number;
}

template <typename Float>
DecimalNumber DecimalNumber::FromFloating(Float value) {
  // Must come before the parsing, which relies on finding an exponent; the text for infinity or
  // NaN has none.
  if (!std::isfinite(value)) throw std::invalid_argument("a non-finite number has no digits");
  DecimalNumber number;
  ParseShortest(value, number._negative, number._digits, number._point);
  number.Trim();
  return number;
}

DecimalNumber DecimalNumber::FromFloat(float value) { return FromFloating(value); }

DecimalNumber DecimalNumber::FromDouble(double value) { return FromFloating(value); }

// Dropping a leading zero moves the mark, so _point falls with it; dropping a trailing zero
// changes nothing else. Zero ends with no digits and point 0, the form that IsZero tests for.
void DecimalNumber::Trim() {
  size_t leading = 0;
  while (leading < _digits.size() && _digits[leading] == '0') ++leading;
  _digits.erase(0, leading);
  _point -= static_cast<int>(leading);
  while (!_digits.empty() && _digits.back() == '0') _digits.pop_back();
  if (_digits.empty()) _point = 0;
}

// 1234 scaled down by 3 keeps its digits while the point goes from 4 to 1, giving 1.234 without
// any rounding.
DecimalNumber DecimalNumber::ScaledDown(int powers) const {
  DecimalNumber number = *this;
  if (!number.IsZero()) number._point -= powers;
  return number;
}

DecimalNumber DecimalNumber::RoundedTo(int places) const {
  // The number of leading digits that survive. For 1.25 rounded to one place it is 1 + 1 = 2; the
  // next digit is 5, so 12 becomes 13 and the result is 1.3.
  const int keep = _point + places;
  if (keep >= static_cast<int>(_digits.size())) return *this;
  DecimalNumber number;
  number._negative = _negative;
  number._point = _point;
  // With a negative keep the value is below a tenth of the last place and becomes zero. With keep
  // at 0 the first digit still decides: 0.5 to no places becomes 1.
  if (keep >= 0) {
    number._digits = _digits.substr(0, static_cast<size_t>(keep));
    if (_digits[static_cast<size_t>(keep)] >= '5') {
      int i = keep - 1;
      // Carries through nines. 9.96 to one place keeps 99, which turns into 00; the 1 put in front
      // and the raised point make it 10.
      while (i >= 0 && number._digits[static_cast<size_t>(i)] == '9') {
        number._digits[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i < 0) {
        number._digits.insert(number._digits.begin(), '1');
        ++number._point;
      } else {
        ++number._digits[static_cast<size_t>(i)];
      }
    }
  }
  number.Trim();
  // A value rounded to nothing has no sign left to show.
  if (number.IsZero()) number._negative = false;
  return number;
}

std::string DecimalNumber::FixedText(int places, const NumberCulture& culture, bool grouped) const {
  const DecimalNumber number = RoundedTo(places);
  const int count = static_cast<int>(number._digits.size());
  // Positions outside the stored digits read as zero. This restores trimmed zeros, as in 1500, and
  // supplies those after the mark, as in 0.05, whose point is -1.
  auto digitAt = [&](int i) { return i >= 0 && i < count ? number._digits[static_cast<size_t>(i)] : '0'; };

  std::string whole;
  for (int i = 0; i < number._point; ++i) whole.push_back(digitAt(i));
  if (whole.empty()) whole.push_back('0');

  std::string text;
  const int size = static_cast<int>(whole.size());
  for (int i = 0; i < size; ++i) {
    // Counts the digits still to come: in 1234567 with groups of three, separators go before the
    // digits at 1 and 4, giving 1,234,567. The test for a positive group size also prevents a
    // division by zero.
    if (grouped && i > 0 && culture.groupSize > 0 && (size - i) % culture.groupSize == 0) {
      text += culture.groupSeparator;
    }
    text.push_back(whole[static_cast<size_t>(i)]);
  }
  if (places > 0) {
    text += culture.decimalMark;
    for (int i = 0; i < places; ++i) text.push_back(digitAt(number._point + i));
  }
  return text;
}

std::string DecimalNumber::GeneralText(const NumberCulture& culture) const {
  const std::string sign = _negative ? "-" : "";
  // A negative zero keeps its sign here and reads -0.
  if (IsZero()) return sign + "0";
  const int exponent = _point - 1;
  const int count = static_cast<int>(_digits.size());
  if (exponent >= -4 && exponent < 15) {
    // Just enough places for every digit, so FixedText has nothing to round away.
    const int places = count > _point ? count - _point : 0;
    return sign + FixedText(places, culture, false);
  }
  std::string text = sign + _digits.substr(0, 1);
  if (count > 1) text += culture.decimalMark + _digits.substr(1);
  const int magnitude = std::abs(exponent);
  text += exponent < 0 ? "E-" : "E+";
  // The exponent has at least two digits: 0.00001 becomes 1E-05.
  if (magnitude < 10) text += "0";
  text += std::to_string(magnitude);
  return text;
}

std::string GeneralNumberText(double value, const NumberCulture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return DecimalNumber::FromDouble(value).GeneralText(culture);
}

// A float is not widened to double first: 0.1f has the shortest digits 0.1, but as a double it
// would print as 0.10000000149011612.
std::string GeneralNumberText(float value, const NumberCulture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return DecimalNumber::FromFloat(value).GeneralText(culture);
}

}  // namespace rf
