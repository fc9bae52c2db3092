#pragma once
// The number conventions a text is written in: the fixed "en-US" ones for money
// and the device's own for general numbers.
#include <locale>
#include <string>

namespace rf {

struct NumberCulture {
  std::string currencySymbol = "$";
  std::string groupSeparator = ",";
  std::string decimalMark = ".";
  // Digits per group left of the decimal mark.
  int groupSize = 3;

  // "en-US": $ before the amount, "," in groups of three, "." as the decimal mark.
  static NumberCulture EnUs();

  // The decimal mark of the process locale (LC_ALL, else LC_NUMERIC, else LANG),
  // read at each call. A locale that is not installed, or none set, reads as
  // "en-US" without an error: a label must never fail over a locale.
  static NumberCulture Device();

  // The conventions of one std::locale (its decimal point); the rest stays "en-US".
  static NumberCulture FromLocale(const std::locale& locale);
};

}  // namespace rf
