// An exact decimal number of up to 34 digits, for gold and experience, which outgrow 64 bits and carry fractions.
// It is always finite: a result that is too large stops at the largest value, and a division by zero gives 0.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

class Decimal {
 public:
  constexpr Decimal() = default;

  // constexpr, so that a global holding a Decimal is ready before any code runs.
  template <std::integral T>
  constexpr Decimal(T value) : low_(static_cast<uint64_t>(value)) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::signed_integral<T>) {
      if (value < 0) {
        low_ = 0 - low_;
        high_ |= kSignBit;
      }
    }
  }

  // A float keeps 7 significant digits and a double 15, so 0.1f becomes exactly 0.1. Not-a-number gives 0.
  explicit Decimal(float value);
  explicit Decimal(double value);

  // Reads "-12.50" or "1E+07", with blanks around it allowed. Gives nothing for other text or beyond largest().
  static std::optional<Decimal> parse(std::string_view text);

  // 34 nines.
  static Decimal largest();

  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  friend Decimal operator/(Decimal a, Decimal b);
  friend std::weak_ordering operator<=>(Decimal a, Decimal b);
  friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

  Decimal operator-() const;
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  Decimal& operator*=(Decimal other) { return *this = *this * other; }
  Decimal& operator/=(Decimal other) { return *this = *this / other; }

  Decimal floor() const;

  // "-1234.50": every digit that the value carries, and never an exponent.
  std::string text() const;
  // "-1234.5" for one decimal, and "-1,235". Halves round away from zero.
  std::string fixed(int decimals) const;
  std::string grouped(int decimals = 0) const;

  // Cut towards zero and held within the type's range.
  int to_int() const;
  int64_t to_long() const;

  double to_double() const;
  float to_float() const;

 private:
  friend struct DecimalBits;

  static constexpr uint64_t kSignBit = uint64_t{1} << 63;
  static constexpr uint64_t kExponentZero = uint64_t{6176} << 49;

  // IEEE 754 decimal128 with a binary coefficient.
  uint64_t low_ = 0;
  uint64_t high_ = kExponentZero;
};

}  // namespace engine

template <>
struct fmt::formatter<Decimal> : fmt::formatter<std::string_view> {
  auto format(const Decimal& value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(value.text(), context);
  }
};
