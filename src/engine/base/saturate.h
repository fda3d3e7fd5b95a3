// Arithmetic that stops at the ends of its type. Every conversion from a float to an integer, every narrowing and
// every counter that play can drive without bound goes through here, so that nothing wraps or is undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

inline namespace engine {

// `value` as a `To`, cut towards zero and held within the type's range. Not-a-number gives 0.
template <std::signed_integral To, class From>
constexpr To saturate(From value) {
  constexpr To kLowest = std::numeric_limits<To>::min();
  constexpr To kHighest = std::numeric_limits<To>::max();
  if constexpr (std::is_floating_point_v<From>) {
    if (value != value) return 0;
    if (value <= static_cast<From>(kLowest)) return kLowest;
    if (value >= static_cast<From>(kHighest)) return kHighest;
  } else {
    if (static_cast<__int128>(value) < kLowest) return kLowest;
    if (static_cast<__int128>(value) > kHighest) return kHighest;
  }
  return static_cast<To>(value);
}

template <std::floating_point From>
int floor_int(From value) {
  return saturate<int>(std::floor(value));
}

template <std::floating_point From>
int64_t floor_long(From value) {
  return saturate<int64_t>(std::floor(value));
}

// The result has the type of the first argument.
template <std::signed_integral T>
constexpr T saturating_add(T a, int64_t b) {
  return saturate<T>(static_cast<__int128>(a) + b);
}

template <std::signed_integral T>
constexpr T saturating_mul(T a, int64_t b) {
  return saturate<T>(static_cast<__int128>(a) * b);
}

// counter += amount, without wrapping.
template <std::signed_integral T>
constexpr void add_to(T& counter, int64_t amount) {
  counter = saturating_add(counter, amount);
}

}  // namespace engine
