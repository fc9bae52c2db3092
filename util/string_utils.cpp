#include "util/string_utils.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "util/decimal_number.h"

namespace rf {
namespace {

// "$0,,,.0B" and its kin: "$", the value divided by 1,000 per comma, one
// decimal rounded half away from zero, the suffix; a minus sign goes first.
std::string ScaledPattern(const DecimalNumber& value, int commas, const char* suffix, const NumberCulture& culture) {
  const DecimalNumber scaled = value.ScaledDown(3 * commas).RoundedTo(1);
  const std::string sign = scaled.IsNegative() ? "-" : "";
  return sign + culture.currencySymbol + scaled.FixedText(1, culture, false) + suffix;
}

// The whole-unit currency text with its last `drop` characters cut and the
// suffix added: "$1,234,567" becomes "$1,2M". The cut is made on the amount
// alone so that a negative one keeps both of its parentheses.
std::string CurrencyCut(std::int64_t amount, size_t drop, const char* suffix, const NumberCulture& culture) {
  const std::string text = culture.currencySymbol + DecimalNumber::FromInteger(amount).FixedText(0, culture, true);
  const std::string cut = text.substr(0, text.size() - drop) + suffix;
  return amount < 0 ? "(" + cut + ")" : cut;
}

std::string PlainAmount(std::int64_t amount, const NumberCulture& culture) {
  // The minus sign is "-" in every locale std::numpunct can describe.
  return culture.currencySymbol + std::to_string(amount);
}

struct ScaledTier {
  float threshold;
  int commas;
  const char* suffix;
};

constexpr std::array<ScaledTier, 10> kFloatTiers{{
    {1e35f, 12, "W"},
    {1e32f, 11, "E"},
    {1e29f, 10, "Y"},
    {1e26f, 9, "Z"},
    {1e23f, 8, "L"},
    {1e20f, 7, "A"},
    {1e17f, 6, "P"},
    {1e14f, 5, "Q"},
    {1e11f, 4, "T"},
    {1e9f, 3, "B"},
}};

// A time span counts 100 ns ticks in a signed 64-bit integer.
constexpr double kMaxSpanMilliseconds = 922337203685477.0;

std::int64_t SpanMilliseconds(float seconds) {
  if (std::isnan(seconds)) {
    throw std::invalid_argument("The number of seconds for a time text is not a number.");
  }
  const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
  if (!(std::fabs(milliseconds) <= kMaxSpanMilliseconds)) {
    throw std::overflow_error(fmt::format("{} seconds are beyond the range of a time span.", seconds));
  }
  return static_cast<std::int64_t>(milliseconds);
}

struct ClockParts {
  std::int64_t hours;
  std::int64_t minutes;
  std::int64_t seconds;
};

ClockParts Parts(float seconds) {
  const std::int64_t ms = SpanMilliseconds(seconds);
  // Integer division truncates, so negative spans give negative parts.
  return {ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1'000 % 60};
}

// "{0:00}": at least two digits, a minus sign before them.
std::string TwoDigits(std::int64_t value) {
  return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

const NumberCulture& StringUtils::Culture() {
  static const NumberCulture culture = NumberCulture::EnUs();
  return culture;
}

std::string StringUtils::ToKMB(std::int32_t num) {
  const NumberCulture& culture = Culture();
  if (num > 999'999'999 || num < -999'999'999) {
    return ScaledPattern(DecimalNumber::FromInteger(num), 3, "B", culture);
  }
  if (num > 999'999 || num < -999'999) return CurrencyCut(num, 6, "M", culture);
  if (num > 999 || num < -999) return CurrencyCut(num, 2, "K", culture);
  return PlainAmount(num, culture);
}

std::string StringUtils::ToKMB(float num) {
  const NumberCulture& culture = Culture();
  // No digits to scale: the text is the infinity alone, as number formats write it.
  if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
  for (const ScaledTier& tier : kFloatTiers) {
    if (num > tier.threshold || num < -tier.threshold) {
      return ScaledPattern(DecimalNumber::FromFloat(num), tier.commas, tier.suffix, culture);
    }
  }
  if (num > 999.0f || num < -999.0f) {
    // The currency text rounds to whole units first; the tier is chosen by that
    // whole amount, so 999.3 reads "$999" and not "$9K" after the cut.
    const std::int64_t amount = std::llround(num);
    if (amount > 999'999 || amount < -999'999) return CurrencyCut(amount, 6, "M", culture);
    if (amount > 999 || amount < -999) return CurrencyCut(amount, 2, "K", culture);
    return PlainAmount(amount, culture);
  }
  if (std::isnan(num)) return PlainAmount(0, culture);
  return PlainAmount(static_cast<std::int64_t>(std::floor(num)), culture);
}

std::string StringUtils::ToDateFromSecondsOneLine(float num) {
  const ClockParts parts = Parts(num);
  return TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes);
}

std::string StringUtils::ToDateHourMinutes_Format1(float num) {
  const ClockParts parts = Parts(num);
  return TwoDigits(parts.hours) + "H:" + TwoDigits(parts.minutes) + "m";
}

std::string StringUtils::ToDateFromSecondsOneLineWithSeconds(float num) {
  const ClockParts parts = Parts(num);
  return TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string StringUtils::ToDateFromSecondsTwoLines(float num) {
  const ClockParts parts = Parts(num);
  return TwoDigits(parts.hours) + " Hours \n " + TwoDigits(parts.minutes) + " Minutes";
}

std::string StringUtils::ToDateMinutes_Format1(float num) {
  return ToDateMinutes_Format1(num, NumberCulture::Device());
}

std::string StringUtils::ToDateMinutes_Format1(float num, const NumberCulture& device) {
  const double totalMinutes = static_cast<double>(SpanMilliseconds(num)) / 60'000.0;
  if (totalMinutes > 0.0 && totalMinutes < 1.0) return "1 minute";
  return GeneralNumberText(totalMinutes, device) + " minutes";
}

}  // namespace rf
