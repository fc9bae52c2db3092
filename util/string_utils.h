#pragma once
// Short money labels with a magnitude suffix, and clock-like texts from seconds.
#include <cstdint>
#include <string>

#include "util/number_culture.h"

namespace rf {

class StringUtils {
 public:
  // Money in the "en-US" conventions whatever the device: "$999", "$1,2K",
  // "$999,9M", "$1.3B". The K and M forms cut the currency text of the whole
  // amount, so their comma reads as a decimal comma and the cut digit is dropped,
  // not rounded. Negative K and M amounts keep the parenthesis form: "($1,2K)".
  static std::string ToKMB(std::int32_t num);
  // The same for a float, with suffixes up to W (10^36); NaN reads as "$0" and
  // an infinity as "Infinity" or "-Infinity".
  static std::string ToKMB(float num);

  // Clock texts of a number of seconds, rounded to the millisecond. Hours are
  // 0 to 23 (days are not shown), minutes and seconds 0 to 59; negative seconds
  // give negative parts ("00:-01"). NaN throws std::invalid_argument, seconds
  // beyond the range of a time span throw std::overflow_error.
  static std::string ToDateFromSecondsOneLine(float num);             // "01:02"
  static std::string ToDateHourMinutes_Format1(float num);            // "01H:02m"
  static std::string ToDateFromSecondsOneLineWithSeconds(float num);  // "01:02:05"
  static std::string ToDateFromSecondsTwoLines(float num);            // "01 Hours \n 02 Minutes"
  // "1 minute" below one minute (above zero), otherwise the total minutes in the
  // device's general number format: "0 minutes", "1.5 minutes".
  static std::string ToDateMinutes_Format1(float num);
  static std::string ToDateMinutes_Format1(float num, const NumberCulture& device);

 private:
  // The one "en-US" culture object, made on first use.
  static const NumberCulture& Culture();
};

}  // namespace rf
