/*
 * Builds number conventions from a locale by replacing only the decimal mark of the en-US
 * defaults.
 */
#include "util/number_culture.h"

#include <stdexcept>

namespace rf {

NumberCulture NumberCulture::EnUs() { return NumberCulture{}; }

const NumberCulture& NumberCulture::Device() {
  // A function-local static is initialised once, even when threads race to it, so a later locale
  // change does not show here.
  static const NumberCulture device = FromEnvironment();
  return device;
}

NumberCulture NumberCulture::FromEnvironment() {
  try {
    // std::locale("") resolves the environment the POSIX way, category by category.
    return FromLocale(std::locale(""));
  } catch (const std::runtime_error&) {
    return EnUs();
  }
}

NumberCulture NumberCulture::FromLocale(const std::locale& locale) {
  NumberCulture culture;
  const auto& punct = std::use_facet<std::numpunct<char>>(locale);
  culture.decimalMark = std::string(1, punct.decimal_point());
  return culture;
}

}  // namespace rf
