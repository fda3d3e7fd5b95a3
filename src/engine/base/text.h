// Small operations on text. Text is UTF-8 everywhere, and a "character" is a Unicode code point.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

// Keeps empty parts, so n separators always give n + 1 parts.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);

// Joins texts or numbers.
template <class Range>
std::string join(const Range& parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Without the blanks and line ends at both ends. The result points into `text`.
std::string_view trim(std::string_view text);

bool is_valid_utf8(std::string_view text);
// Puts U+FFFD in place of whatever is not UTF-8. The functions below read their text that way too.
std::string repair_utf8(std::string_view text);
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);
// A character beyond U+FFFF counts twice.
size_t utf16_length(std::string_view text);
// The first `count` characters.
std::string clip_characters(std::string_view text, size_t count);

// Puts values[0] in place of "{0}", and so on. Other braces stay, and a value is never searched for braces itself.
std::string fill_in_texts(std::string_view text, std::span<const std::string> values);

// fill_in("Lv {0}: {1}", 3, name), for a text that is only known at run time.
template <class... Args>
std::string fill_in(std::string_view text, const Args&... args) {
  return fill_in_texts(text, std::array<std::string, sizeof...(Args)>{fmt::format("{}", args)...});
}

}  // namespace engine
