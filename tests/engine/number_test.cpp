/*
 * Checks the exact decimal type and the functions that write and read numbers as text. Most checks
 * compare the written text, since two equal decimals can still be written differently. Values out
 * of range are expected to end at a limit or at zero, and text that is not wholly a number is
 * refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/decimal.h"
#include "engine/base/number_format.h"

namespace {

Decimal number(std::string_view text) { return Decimal::parse(text).value(); }

TEST(Decimal, IsExactBeyondSixtyFourBits) {
  constexpr Decimal kDebt = -1000000120;
  // Floats enter by their short decimal form: 0.1f counts as 0.1, not as 0.100000001, so the sum
  // ends in exactly .7.
  EXPECT_EQ((kDebt + Decimal(0.1f) + Decimal(0.2)).text(), "-1000000119.7");
  EXPECT_EQ((Decimal(INT64_MIN) * -1000 - 1).text(), "9223372036854775807999");
  EXPECT_EQ((Decimal(7) / 2).text(), "3.5");
  EXPECT_EQ(number("-2.5").floor(), -3);
  EXPECT_EQ(number("1.50"), number("1.5"));
  EXPECT_LT(kDebt, 0);
  // A float keeps 7 significant digits and a double 15, and the rest become zeros.
  EXPECT_EQ(Decimal(123456789.f).text(), "123456800");
  EXPECT_EQ(Decimal(1234567890123456789.).text(), "1234567890123460000");
}

TEST(Decimal, TextIsPlainAndReadsBack) {
  // Trailing zeros survive in the text, although 1.50 compares equal to 1.5.
  for (const char* text : {"0", "-0.005", "1.50", "79228162514264337593543950335"})
    EXPECT_EQ(number(text).text(), text);
  EXPECT_EQ(number(" +1.5E+3 ").text(), "1500");
  EXPECT_EQ((-Decimal()).text(), "0");
  EXPECT_EQ(fmt::format("{}", number(".5")), "0.5");
  // The largest value is 34 nines, so 1E+34 is just one too many and is refused, not clamped.
  for (const char* text : {"", "-", "1,000", "12x", "NaN", "inf", "1E+34", "1E99999999999"}) {
    EXPECT_FALSE(Decimal::parse(text)) << text;
  }
}

TEST(Decimal, StaysFinite) {
  EXPECT_EQ((Decimal::largest() * -10).text(), "-" + std::string(34, '9'));
  // Division by zero gives 0 and does not throw.
  EXPECT_EQ(Decimal(1) / 0, 0);
  EXPECT_EQ(Decimal(NAN), 0);
  EXPECT_EQ(Decimal(INFINITY), Decimal::largest());
  EXPECT_EQ(Decimal(1e-300), 0);
  EXPECT_EQ(Decimal::largest().to_long(), INT64_MAX);
  EXPECT_EQ(number("-3000000000").to_int(), INT32_MIN);
  // Conversion to int drops the fraction towards zero, giving -2, where floor would give -3.
  EXPECT_EQ(number("-2.9").to_int(), -2);
}

TEST(NumberFormat, WritesEachForm) {
  // Halves round away from zero, and a value that rounds to zero loses its minus sign. A float
  // switches to the exponent form at eight digits before the point, a double at sixteen, so
  // 12345678.f is written with 7 digits as 1.234568E+07.
  const std::pair<std::string, const char*> cases[] = {
      {grouped(999), "999"},
      {grouped(-100000), "-100,000"},
      {grouped(INT64_MIN), "-9,223,372,036,854,775,808"},
      {grouped(number("999999.5")), "1,000,000"},
      {grouped(number("-0.4")), "0"},
      {grouped(1234.5f, 3), "1,234.500"},
      {fixed(0.125f, 2), "0.13"},
      {fixed(1.005f, 2), "1.01"},  // though the nearest float is 1.00499999...
      {fixed(-7.4505806e-8f, 1), "0.0"},
      {fixed(3, 2), "3.00"},
      {float_text(0.1f + 0.2f), "0.3"},
      {float_text(1234567.f), "1234567"},
      {float_text(12345678.f), "1.234568E+07"},
      {float_text(-7.4505806e-8f), "-7.450581E-08"},
      {double_text(0.1), "0.1"},
      {double_text(999999999999999.), "999999999999999"},
      {double_text(1.5e15), "1.5E+15"},
      {double_text(2e20), "2E+20"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(NumberFormat, ReadsOnlyWholeFiniteNumbers) {
  EXPECT_EQ(parse_int(" +0012\n"), 12);
  // One below the range of a 32-bit int; the 2147483648 below is one above it, which parse_int
  // must refuse.
  EXPECT_EQ(parse_long("-2147483649"), -2147483649);
  EXPECT_EQ(parse_float("-7.450581E-08"), -7.450581e-8f);
  for (const char* text : {"", "1.0", "1 2", "+-1", "2147483648"}) EXPECT_FALSE(parse_int(text)) << text;
  // 1e39 is refused because it exceeds the largest float, about 3.4e38.
  for (const char* text : {"", "nan", "Infinity", "1e39", "0,5"}) EXPECT_FALSE(parse_float(text)) << text;
}

}  // namespace
