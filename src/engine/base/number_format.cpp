/*
 * Converts between numbers and text without consulting the locale. The four parsers share one
 * template, which trims, reads with from_chars and accepts only a complete, finite number. The
 * writers start from fmt's output and adjust zero and the exponent.
 */
#include "engine/base/number_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/text.h"

inline namespace engine {
namespace {

constexpr double kFirstDoubleWithExponent = 1e15;

template <class T>
std::optional<T> parse_number(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // An empty text or one out of range sets `error`; "12x" leaves `stop` short of the end.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Comparing with 0 also catches negative zero, which would print as "-0".
std::string float_text(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string double_text(double value) {
  if (value == 0) return "0";
  const std::string text = replace_all(fmt::format("{}", value), "e", "E");
  // From here on, 1.5e15 came out of fmt without an exponent and is written again as "1.5E+15".
  if (std::abs(value) < kFirstDoubleWithExponent || !std::isfinite(value) || contains(text, "E")) return text;
  // fmt changes to an exponent one digit later than we do.
  char buffer[32];
  return replace_all({buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr}, "e",
                     "E");
}

std::optional<int> parse_int(std::string_view text) { return parse_number<int>(text); }

std::optional<int64_t> parse_long(std::string_view text) { return parse_number<int64_t>(text); }

std::optional<float> parse_float(std::string_view text) { return parse_number<float>(text); }

std::optional<double> parse_double(std::string_view text) { return parse_number<double>(text); }

}  // namespace engine
