/*
 * Pins down the exact text of the money labels and clock strings. ToKMB has an integer and a float
 * overload with different rules for rounding and tiers, so each has its own parameter type and
 * tables. The clock functions share one table through function pointers, and each row names the
 * function it calls. Spans that cannot be represented are tested apart, since they throw instead
 * of returning text.
 */
#include "util/string_utils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace rf {
namespace {

// One row for the integer overload. The separate type keeps the literal an int32, so the call
// cannot slip to the float overload.
struct IntCase {
  std::int32_t num;
  const char* text;
};

class ToKMBInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ToKMBInt, WritesTheMagnitudeLabel) {
  EXPECT_EQ(StringUtils::ToKMB(GetParam().num), GetParam().text) << GetParam().num;
}

// Small amounts keep the sign after the dollar, K and M use parentheses, and B puts the minus in
// front. For K, 1,299 loses its last two digits and becomes 1,2; for B, 1,250,000,000 is 1.25 and
// rounds to 1.3, while 1,249,999,999 gives 1.2. The minimum is listed because its magnitude does
// not fit in an int32.
INSTANTIATE_TEST_SUITE_P(
    Table, ToKMBInt,
    ::testing::Values(IntCase{0, "$0"}, IntCase{999, "$999"}, IntCase{-5, "$-5"}, IntCase{-999, "$-999"},
                      // K: the comma left by the cut reads as a decimal comma; the cut digit is dropped.
                      IntCase{1'000, "$1,0K"}, IntCase{1'234, "$1,2K"}, IntCase{1'299, "$1,2K"},
                      IntCase{12'345, "$12,3K"}, IntCase{999'999, "$999,9K"},
                      // Negative K and M amounts keep both parentheses and the same digits.
                      IntCase{-1'000, "($1,0K)"}, IntCase{-1'234, "($1,2K)"}, IntCase{-999'999, "($999,9K)"},
                      IntCase{1'000'000, "$1,0M"}, IntCase{1'234'567, "$1,2M"}, IntCase{999'999'999, "$999,9M"},
                      IntCase{-1'000'000, "($1,0M)"}, IntCase{-999'999'999, "($999,9M)"},
                      // B: one decimal rounded half away from zero on the exact digits.
                      IntCase{1'000'000'000, "$1.0B"}, IntCase{1'250'000'000, "$1.3B"}, IntCase{1'249'999'999, "$1.2B"},
                      IntCase{1'950'000'000, "$2.0B"}, IntCase{std::numeric_limits<std::int32_t>::max(), "$2.1B"},
                      IntCase{-1'000'000'000, "-$1.0B"}, IntCase{-1'230'000'000, "-$1.2B"},
                      IntCase{-1'250'000'000, "-$1.3B"}, IntCase{std::numeric_limits<std::int32_t>::min(), "-$2.1B"}));

// One row for the float overload, where rounding comes before the choice between plain and K:
// 999.5 becomes 1000 and prints as "$1,0K", while 999.3 stays "$999". The scaled tiers are chosen
// before their decimal is rounded, so 9.9996e13 is 99.996 T and prints as "$100.0T" without moving
// up.
struct FloatCase {
  float num;
  const char* text;
};

class ToKMBFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ToKMBFloat, WritesTheMagnitudeLabel) {
  EXPECT_EQ(StringUtils::ToKMB(GetParam().num), GetParam().text) << GetParam().num;
}

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Besides being an input, this is the direction given to nextafter, which then yields the smallest
// float above a threshold. 1e35 still prints as "$100.0E", and the next float up as "$0.1W".
constexpr float kInf = std::numeric_limits<float>::infinity();

// Plain amounts are floored, not cut towards zero: 5.7 gives 5, but -0.5 gives -1. NaN counts as
// zero, and the infinities print as words without a dollar sign.
INSTANTIATE_TEST_SUITE_P(Plain, ToKMBFloat,
                         ::testing::Values(FloatCase{0.0f, "$0"}, FloatCase{5.7f, "$5"}, FloatCase{-0.5f, "$-1"},
                                           FloatCase{999.0f, "$999"}, FloatCase{-999.0f, "$-999"},
                                           FloatCase{kNaN, "$0"}, FloatCase{kInf, "Infinity"},
                                           FloatCase{-kInf, "-Infinity"}));

// Above 999 the amount is rounded to whole units and the tier follows that amount.
INSTANTIATE_TEST_SUITE_P(WholeUnits, ToKMBFloat,
                         ::testing::Values(FloatCase{999.3f, "$999"}, FloatCase{-999.3f, "$-999"},
                                           FloatCase{999.5f, "$1,0K"}, FloatCase{-999.5f, "($1,0K)"},
                                           FloatCase{1234.4f, "$1,2K"}, FloatCase{999'999.0f, "$999,9K"},
                                           FloatCase{999'999.44f, "$999,9K"}, FloatCase{1e6f, "$1,0M"},
                                           FloatCase{-1234567.0f, "($1,2M)"}, FloatCase{1e9f, "$1,000,0M"}));

// Each scaled tier at twice its unit, at its own threshold (strict: the lower
// tier) and just above it (a tenth of the unit).
INSTANTIATE_TEST_SUITE_P(
    ScaledTiers, ToKMBFloat,
    ::testing::Values(FloatCase{2e36f, "$2.0W"}, FloatCase{2e33f, "$2.0E"}, FloatCase{2e30f, "$2.0Y"},
                      FloatCase{2e27f, "$2.0Z"}, FloatCase{2e24f, "$2.0L"}, FloatCase{2e21f, "$2.0A"},
                      FloatCase{2e18f, "$2.0P"}, FloatCase{2e15f, "$2.0Q"}, FloatCase{2e12f, "$2.0T"},
                      FloatCase{2e9f, "$2.0B"}, FloatCase{-2e12f, "-$2.0T"}, FloatCase{1e35f, "$100.0E"},
                      FloatCase{1e14f, "$100.0T"}, FloatCase{1e11f, "$100.0B"},
                      FloatCase{std::nextafter(1e35f, kInf), "$0.1W"}, FloatCase{std::nextafter(1e11f, kInf), "$0.1T"},
                      FloatCase{std::nextafter(1e9f, kInf), "$1.0B"}, FloatCase{5e11f, "$0.5T"},
                      FloatCase{1.5e12f, "$1.5T"}, FloatCase{1.25e12f, "$1.3T"}, FloatCase{9.9996e13f, "$100.0T"},
                      FloatCase{kMax, "$340.3W"}, FloatCase{-kMax, "-$340.3W"}));

// The function is part of the row, so one span can be run through several formats side by side.
struct ClockCase {
  std::string (*function)(float);
  float seconds;
  const char* text;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, ReadsTheSpanParts) {
  EXPECT_EQ(GetParam().function(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

const auto kOneLine = &StringUtils::ToDateFromSecondsOneLine;
const auto kHourMinutes = &StringUtils::ToDateHourMinutes_Format1;
const auto kWithSeconds = &StringUtils::ToDateFromSecondsOneLineWithSeconds;
const auto kTwoLines = &StringUtils::ToDateFromSecondsTwoLines;
// A pointer to a function carries no default arguments, so this wrapper passes a default culture
// and gives the one-argument signature that ClockCase needs.
std::string Minutes(float seconds) { return StringUtils::ToDateMinutes_Format1(seconds, {}); }

// 3725 seconds is 1 hour, 2 minutes and 5 seconds; 90000 is 25 hours and shows as 01:00 once the
// day is taken out. For the minutes text, a positive span under 60 seconds reads "1 minute" and
// the rest is divided by 60 with a plural. Rounding to the millisecond comes first: 0.0004 becomes
// 0, 0.0006 becomes 1 ms, and 59.9996 becomes a full 60 and so takes the plural.
INSTANTIATE_TEST_SUITE_P(
    Table, ClockText,
    ::testing::Values(ClockCase{kOneLine, 3725, "01:02"}, ClockCase{kHourMinutes, 3725, "01H:02m"},
                      ClockCase{kWithSeconds, 3725, "01:02:05"}, ClockCase{kTwoLines, 3725, "01 Hours \n 02 Minutes"},
                      // Days are taken out and never shown.
                      ClockCase{kOneLine, 90000, "01:00"}, ClockCase{kOneLine, 86400, "00:00"},
                      ClockCase{kWithSeconds, 86399, "23:59:59"}, ClockCase{kOneLine, 0, "00:00"},
                      // Rounding to the millisecond carries into the minutes and hours.
                      ClockCase{kWithSeconds, 3599.9996f, "01:00:00"}, ClockCase{kWithSeconds, 59.9994f, "00:00:59"},
                      // Negative spans give negative parts.
                      ClockCase{kOneLine, -65, "00:-01"}, ClockCase{kWithSeconds, -65, "00:-01:-05"},
                      ClockCase{kHourMinutes, -3725, "-01H:-02m"}, ClockCase{Minutes, 30, "1 minute"},
                      ClockCase{Minutes, 0, "0 minutes"}, ClockCase{Minutes, 60, "1 minutes"},
                      ClockCase{Minutes, 90, "1.5 minutes"}, ClockCase{Minutes, 59.9996f, "1 minutes"},
                      ClockCase{Minutes, 0.0004f, "0 minutes"}, ClockCase{Minutes, 0.0006f, "1 minute"},
                      ClockCase{Minutes, -30, "-0.5 minutes"}, ClockCase{Minutes, 3725, "62.083333333333336 minutes"}));

// NaN and infinity take different paths: NaN is an invalid argument, while infinity counts as a
// span too large to hold. The last value, 2^27 times 3600, fits a float exactly, so the expected
// 08:00:00 does not depend on rounding.
TEST(ClockTextFailures, NaNIsAnArgumentErrorAndHugeSpansOverflow) {
  EXPECT_THROW(StringUtils::ToDateFromSecondsOneLine(kNaN), std::invalid_argument);
  EXPECT_THROW(StringUtils::ToDateMinutes_Format1(kNaN), std::invalid_argument);
  EXPECT_THROW(StringUtils::ToDateFromSecondsOneLine(1e12f), std::overflow_error);
  EXPECT_THROW(StringUtils::ToDateFromSecondsTwoLines(-1e12f), std::overflow_error);
  EXPECT_THROW(StringUtils::ToDateHourMinutes_Format1(kInf), std::overflow_error);
  // Near the end of the range a span is still read: 2^27 hours, 8 past whole days.
  EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(483183820800.0f), "08:00:00");
}

TEST(ClockTextCulture, MinutesUseTheGivenDecimalMark) {
  NumberCulture comma;
  comma.decimalMark = ",";
  // 90 / 60 is 1.5, and only its decimal mark follows the culture.
  EXPECT_EQ(StringUtils::ToDateMinutes_Format1(90, comma), "1,5 minutes");
}

}  // namespace
}  // namespace rf
