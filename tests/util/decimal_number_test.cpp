/*
 * Turns doubles, floats and integers into text and compares it with tables of exact strings. Fixed
 * text has a set number of places and optional grouping, and goes through a DecimalNumber; general
 * text picks plain or exponent form by itself. Both take a NumberCulture, which the last tests
 * build from a locale and from the environment. The environment test changes a variable of the
 * whole process, so a guard object puts it back.
 */
#include "util/decimal_number.h"

#include <limits>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

namespace rf {
namespace {

// The expected text carries no sign: -1.25 at one place gives "1.3". A caller that needs the sign
// has IsNegative.
struct FixedCase {
  double value;
  int places;
  bool grouped;
  const char* text;
};

class DecimalFixed : public ::testing::TestWithParam<FixedCase> {};

// Rounding decides once, on the full digits: 1.24999 at one place stays 1.2. Rounding digit by
// digit from the right would first reach 1.25 and then 1.3.
TEST_P(DecimalFixed, RoundsHalfAwayFromZeroOnTheShortestDigits) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(DecimalNumber::FromDouble(c.value).FixedText(c.places, NumberCulture::EnUs(), c.grouped), c.text)
      << c.value;
}

// The last row, 1e20, is beyond a 64-bit integer (about 9.2e18), so the digits cannot pass through
// one on the way to the text.
INSTANTIATE_TEST_SUITE_P(Table, DecimalFixed,
                         ::testing::Values(
                             // 2.675 is stored just below the half, but a reader sees the half.
                             FixedCase{2.675, 2, false, "2.68"}, FixedCase{1.25, 1, false, "1.3"},
                             FixedCase{-1.25, 1, false, "1.3"}, FixedCase{1.24999, 1, false, "1.2"},
                             // Carries through nines add a digit.
                             FixedCase{9.95, 1, false, "10.0"}, FixedCase{999999.5, 0, true, "1,000,000"},
                             FixedCase{0.05, 1, false, "0.1"}, FixedCase{0.04, 1, false, "0.0"},
                             FixedCase{0.004, 1, false, "0.0"}, FixedCase{0.5, 0, false, "1"},
                             FixedCase{0.0, 2, false, "0.00"}, FixedCase{1234567.0, 0, true, "1,234,567"},
                             FixedCase{123.0, 0, true, "123"}, FixedCase{1234.0, 0, true, "1,234"},
                             FixedCase{1e20, 0, true, "100,000,000,000,000,000,000"}));

TEST(DecimalNumber, IntegersKeepEveryDigitAndScaleExactly) {
  const NumberCulture culture = NumberCulture::EnUs();
  // The magnitude of this value is one more than the largest int64, so negating it in that type
  // would overflow.
  const auto smallest = DecimalNumber::FromInteger(std::numeric_limits<std::int64_t>::min());
  EXPECT_TRUE(smallest.IsNegative());
  EXPECT_EQ(smallest.FixedText(0, culture, true), "9,223,372,036,854,775,808");
  // ScaledDown moves the decimal point left: 1,250,000,000 by 9 places is 1.25, which rounds away
  // from zero to 1.3.
  EXPECT_EQ(DecimalNumber::FromInteger(1'250'000'000).ScaledDown(9).FixedText(1, culture, false), "1.3");
  // 5 by 3 places is 0.005: zeros are needed before the digit and, for the fourth place, after it.
  EXPECT_EQ(DecimalNumber::FromInteger(5).ScaledDown(3).FixedText(4, culture, false), "0.0050");
  EXPECT_TRUE(DecimalNumber::FromInteger(0).IsZero());
  // A negative value rounded to nothing loses its sign.
  EXPECT_FALSE(DecimalNumber::FromInteger(-4).ScaledDown(2).RoundedTo(1).IsNegative());
  // Infinity has no decimal digits, so it is refused here, whereas GeneralNumberText has a word
  // for it.
  EXPECT_THROW(DecimalNumber::FromDouble(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

struct GeneralCase {
  double value;
  const char* text;
};

class GeneralText : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralText, IsTheShortestTextThatReadsBack) {
  EXPECT_EQ(GeneralNumberText(GetParam().value, NumberCulture::EnUs()), GetParam().text);
}

// The rows on each side of a switch fix where the exponent form begins: 0.0001 is plain and
// 0.00001 is "1E-05"; fifteen digits are plain and 1e15 is "1E+15". The exponent has a sign and at
// least two digits. Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(Table, GeneralText,
                         ::testing::Values(GeneralCase{0.0, "0"}, GeneralCase{-0.0, "-0"}, GeneralCase{1.5, "1.5"},
                                           GeneralCase{-2.25, "-2.25"}, GeneralCase{100.0, "100"},
                                           GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00001, "1E-05"},
                                           GeneralCase{123456789012345.0, "123456789012345"},
                                           GeneralCase{1e15, "1E+15"}, GeneralCase{-1.5e300, "-1.5E+300"},
                                           GeneralCase{62.083333333333336, "62.083333333333336"},
                                           GeneralCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           GeneralCase{std::numeric_limits<double>::infinity(), "Infinity"},
                                           GeneralCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// Widened to double, 0.1f would need the digits 0.10000000149011612 to read back, so a float must
// be formatted as a float.
TEST(GeneralText, FloatsUseTheirOwnShortestDigits) {
  const NumberCulture culture = NumberCulture::EnUs();
  EXPECT_EQ(GeneralNumberText(0.1f, culture), "0.1");
  EXPECT_EQ(GeneralNumberText(16777216.0f, culture), "16777216");
  EXPECT_EQ(GeneralNumberText(3.4028235e38f, culture), "3.4028235E+38");
}

// Overrides the decimal mark and leaves the rest of the facet at the standard defaults.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(NumberCulture, DeviceConventionsComeFromTheLocale) {
  // The locale owns the facet and deletes it with its last copy, so there is no delete here.
  const std::locale comma(std::locale::classic(), new CommaPunct);
  const NumberCulture culture = NumberCulture::FromLocale(comma);
  EXPECT_EQ(culture.decimalMark, ",");
  EXPECT_EQ(GeneralNumberText(-1.5, culture), "-1,5");
  EXPECT_EQ(NumberCulture::FromLocale(std::locale::classic()).decimalMark, ".");
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    // The value is copied into a string because the setenv that follows may invalidate the pointer
    // from getenv.
    if (const char* old = std::getenv(name)) _old = old, _had = true;
    setenv(name, value, 1);
  }
  // _had tells a variable that was set to an empty text from one that was not set at all; the
  // latter has to be removed again.
  ~ScopedEnv() { _had ? setenv(_name, _old.c_str(), 1) : unsetenv(_name); }

 private:
  // Held as a pointer without a copy: the name must outlive this object, as a string literal does.
  const char* _name;
  std::string _old;
  bool _had = false;
};

TEST(NumberCulture, AMissingDeviceLocaleReadsAsEnUsWithoutAnError) {
  // LC_ALL outranks the other locale variables, so the test does not depend on the machine's own
  // settings. Building a std::locale from an unknown name throws, and that must not reach the
  // caller.
  ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
  NumberCulture culture;
  ASSERT_NO_THROW(culture = NumberCulture::FromEnvironment());
  EXPECT_EQ(culture.decimalMark, ".");
}

}  // namespace
}  // namespace rf
