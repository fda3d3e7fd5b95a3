#include "engine/base/number_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/text.h"

inline namespace engine {
namespace {

template <class T>
std::optional<T> parse_number(std::string_view text) {
  text = trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string float_text(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string double_text(double value) { return value == 0 ? "0" : replace_all(fmt::format("{}", value), "e", "E"); }

std::optional<int> parse_int(std::string_view text) { return parse_number<int>(text); }

std::optional<int64_t> parse_long(std::string_view text) { return parse_number<int64_t>(text); }

std::optional<float> parse_float(std::string_view text) { return parse_number<float>(text); }

std::optional<double> parse_double(std::string_view text) { return parse_number<double>(text); }

}  // namespace engine
