#pragma once
// A finite number held as its decimal digits, so that scaling and rounding act on
// the digits a reader sees rather than on the binary value (1.25 rounds to 1.3).
#include <cstdint>
#include <string>

#include "util/number_culture.h"

namespace rf {

class DecimalNumber {
 public:
  // Exact digits of an integer.
  static DecimalNumber FromInteger(std::int64_t value);
  // The shortest digits that read back to the same value. Needs a finite value.
  static DecimalNumber FromFloat(float value);
  static DecimalNumber FromDouble(double value);

  bool IsNegative() const { return _negative; }
  bool IsZero() const { return _digits.empty(); }

  // The value divided by 10^powers.
  DecimalNumber ScaledDown(int powers) const;
  // Rounded to `places` decimal places, halves away from zero.
  DecimalNumber RoundedTo(int places) const;

  // The magnitude with exactly `places` decimal places (rounding first), with the
  // culture's decimal mark and, when `grouped`, its group separator. No sign.
  std::string FixedText(int places, const NumberCulture& culture, bool grouped) const;

  // The general format: sign, then plain digits for decimal exponents -4 to 14,
  // otherwise one digit, the mark, the rest and "E+XX" / "E-XX".
  std::string GeneralText(const NumberCulture& culture) const;

 private:
  bool _negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string _digits;
  // The value is 0.<digits> x 10^_point, i.e. _point digits stand before the mark.
  int _point = 0;

  template <typename Float>
  static DecimalNumber FromFloating(Float value);
  void Trim();
};

// General-format text of a float or double, with "NaN", "Infinity", "-Infinity"
// for the values that have no digits.
std::string GeneralNumberText(double value, const NumberCulture& culture);
std::string GeneralNumberText(float value, const NumberCulture& culture);

}  // namespace rf
