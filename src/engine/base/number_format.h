// Numbers as text and back. The forms are the same in every locale: a comma between groups, a full stop as the point.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/decimal.h"

inline namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T> || std::same_as<T, Decimal>;

// grouped(-1234567) is "-1,234,567", grouped(1234.5f, 2) is "1,234.50" and fixed(1234.5f, 2) is "1234.50".
// A float counts as its 7 significant digits and a double as its 15; halves round away from zero.
std::string grouped(Number auto value, int decimals = 0) { return Decimal(value).grouped(decimals); }
std::string fixed(Number auto value, int decimals) { return Decimal(value).fixed(decimals); }

// At most 7 significant digits: "0.1", "1234567", "1.234568E+07", "1E-05".
std::string float_text(float value);

// The shortest text that reads back as the same double: "0.1", "3", and from 16 digits on "1.5E+15".
std::string double_text(double value);

// The whole text must be a number in the type's range, with an optional sign and blanks around it.
std::optional<int> parse_int(std::string_view text);
std::optional<int64_t> parse_long(std::string_view text);
// These also take a fraction and an exponent, but neither infinity nor not-a-number.
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);

}  // namespace engine
