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

  // The device's conventions, read from the process locale once, at first use:
  // loading a locale costs about as much as a frame's worth of labels, and the
  // device does not change its locale under a running game.
  static const NumberCulture& Device();

  // The decimal mark of the process locale as it is now (LC_ALL, else
  // LC_NUMERIC, else LANG). A locale that is not installed, or none set, reads
  // as "en-US" without an error: a label must never fail over a locale.
  static NumberCulture FromEnvironment();

  // The conventions of one std::locale (its decimal point); the rest stays "en-US".
  static NumberCulture FromLocale(const std::locale& locale);
};

}  // namespace rf
