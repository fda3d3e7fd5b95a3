/*
 * Does decimal arithmetic on 128-bit values through the BID library. The operators for sums,
 * products and quotients pass their results through bounded, which keeps NaN and infinity out, so
 * the other methods can count on a finite value. Numbers from floats and text enter through the
 * library's text reader and the same check.
 */
#include "engine/base/decimal.h"

// clang-format off
#include <bid_conf.h>
#include <bid_functions.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/number_format.h"
#include "engine/base/saturate.h"
#include "engine/base/text.h"

inline namespace engine {

struct DecimalBits {
  static BID_UINT128 of(Decimal value) { return {{value.low_, value.high_}}; }

  static Decimal to_decimal(BID_UINT128 bits) {
    Decimal value;
    value.low_ = bits.w[0];
    value.high_ = bits.w[1];
    return value;
  }
};

namespace {

constexpr int kDigits = 34;
// Few enough digits to hide the binary error: 0.1f is read as 0.1, not as 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Digits further behind the point are dropped, which also bounds the length of a value's text.
constexpr int kMostDecimals = 34;

// The library reports inexact results and the like here. Nobody asks: results are checked instead.
thread_local _IDEC_flags status = 0;

BID_UINT128 bits(Decimal value) { return DecimalBits::of(value); }

BID_UINT128 read_bits(std::string text) { return bid128_from_string(text.data(), BID_ROUNDING_TO_NEAREST, &status); }

BID_UINT128 times_power_of_ten(BID_UINT128 value, int power) {
  return bid128_scalbn(value, power, BID_ROUNDING_TO_NEAREST, &status);
}

BID_UINT128 rounded(BID_UINT128 value, int decimals) {
  // Shifts the wanted decimals before the point, rounds halves away from zero and shifts back:
  // 2.345 to two decimals goes 234.5, 235, 2.35. Negative decimals round to tens or hundreds.
  return times_power_of_ten(bid128_round_integral_nearest_away(times_power_of_ten(value, decimals), &status),
                            -decimals);
}

bool too_large(BID_UINT128 value) { return bid128_quiet_greater(bid128_abs(value), bits(Decimal::largest()), &status); }

// Brings a result of the library into the range of a Decimal.
Decimal bounded(BID_UINT128 value) {
  // NaN has to be caught first, since every comparison with it is false and too_large would let it
  // through.
  if (bid128_isNaN(value)) return 0;
  // Infinity also ends here and becomes the largest value of its sign.
  if (too_large(value)) return bid128_isSigned(value) ? -Decimal::largest() : Decimal::largest();
  if (bid128_quantexp(value, &status) < -kMostDecimals) value = rounded(value, kMostDecimals);
  return DecimalBits::to_decimal(value);
}

Decimal from_binary(double value, int digits) { return bounded(read_bits(fmt::format("{:.{}g}", value, digits))); }

}  // namespace

Decimal::Decimal(float value) : Decimal(from_binary(value, kFloatDigits)) {}

Decimal::Decimal(double value) : Decimal(from_binary(value, kDoubleDigits)) {}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  // The library's own reader takes much that is no number, and overflows on a very long exponent.
  if (!parse_double(text)) return std::nullopt;
  const BID_UINT128 value = read_bits(std::string(trim(text)));
  // Text beyond the range is refused here, where bounded would quietly clamp it.
  if (!bid128_isFinite(value) || too_large(value)) return std::nullopt;
  return bounded(value);
}

Decimal Decimal::largest() {
  // Thirty-four nines fill the coefficient at exponent 0. This must not go through bounded, which
  // itself asks for the largest value.
  static const Decimal value = DecimalBits::to_decimal(read_bits(std::string(kDigits, '9')));
  return value;
}

Decimal operator+(Decimal a, Decimal b) {
  return bounded(bid128_add(bits(a), bits(b), BID_ROUNDING_TO_NEAREST, &status));
}

Decimal operator-(Decimal a, Decimal b) { return a + -b; }

Decimal operator*(Decimal a, Decimal b) {
  return bounded(bid128_mul(bits(a), bits(b), BID_ROUNDING_TO_NEAREST, &status));
}

Decimal operator/(Decimal a, Decimal b) {
  // Without this, dividing by zero would give infinity, and bounded would make that the largest
  // value.
  if (b == 0) return 0;
  return bounded(bid128_div(bits(a), bits(b), BID_ROUNDING_TO_NEAREST, &status));
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
  // Compares by value, so 1.0 and 1.00 are equivalent although their bits differ.
  if (bid128_quiet_less(bits(a), bits(b), &status)) return std::weak_ordering::less;
  if (bid128_quiet_less(bits(b), bits(a), &status)) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

Decimal Decimal::operator-() const { return DecimalBits::to_decimal(bid128_negate(bits(*this))); }

Decimal Decimal::floor() const { return DecimalBits::to_decimal(bid128_round_integral_negative(bits(*this), &status)); }

std::string Decimal::text() const {
  // The library writes a sign, the coefficient and the exponent: "-123450E-2".
  char buffer[64];
  bid128_to_string(buffer, bits(*this), &status);
  const std::string_view written = buffer;
  std::string digits(written.substr(1, written.find('E') - 1));
  const int exponent = bid128_quantexp(bits(*this), &status);

  if (exponent < 0) {
    const size_t decimals = -exponent;
    // Pads with zeros so that one digit stands before the point: 5E-3 becomes 0005, then 0.005.
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
  } else if (*this != 0) {
    // 12E3 becomes 12000. Zero is left out, as it may carry an exponent too and would print as
    // several zeros.
    digits.append(exponent, '0');
  }
  // The sign comes from a comparison, so a negative zero prints without one.
  return *this < 0 ? "-" + digits : digits;
}

std::string Decimal::fixed(int decimals) const {
  std::string result = DecimalBits::to_decimal(rounded(bits(*this), decimals)).text();
  if (decimals <= 0) return result;
  if (!contains(result, ".")) result += '.';
  // Only ever lengthens, since the value is already rounded to this many decimals: 1.5 becomes
  // 1.50.
  result.resize(result.find('.') + 1 + decimals, '0');
  return result;
}

std::string Decimal::grouped(int decimals) const {
  std::string result = fixed(decimals);
  const size_t first_digit = result.starts_with('-') ? 1 : 0;
  // Goes from right to left, so that an inserted comma doesn't shift the places still to come:
  // -1234567.50 becomes -1234,567.50, then -1,234,567.50. Without a point, the whole text is
  // digits.
  for (size_t end = std::min(result.find('.'), result.size()); end > first_digit + 3; end -= 3) {
    result.insert(end - 3, ",");
  }
  return result;
}

int Decimal::to_int() const { return saturate<int>(to_long()); }

int64_t Decimal::to_long() const {
  using Limits = std::numeric_limits<int64_t>;
  // Clamped first, because the library has no usable result outside 64 bits. The fraction is cut
  // towards zero, so -2.7 gives -2, where floor gives -3.
  return bid128_to_int64_int(bits(std::clamp<Decimal>(*this, Limits::min(), Limits::max())), &status);
}

double Decimal::to_double() const { return bid128_to_binary64(bits(*this), BID_ROUNDING_TO_NEAREST, &status); }

float Decimal::to_float() const { return bid128_to_binary32(bits(*this), BID_ROUNDING_TO_NEAREST, &status); }

}  // namespace engine
