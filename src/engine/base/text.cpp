/*
 * Text operations that build on a few basic ones. Replacing is a split followed by a join, and
 * what counts or cuts characters first decodes to code points. Decoding repairs its input
 * beforehand, so malformed bytes become replacement characters and do not raise an error.
 */
#include "engine/base/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>

inline namespace engine {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would be found at 0 for ever; skipping the loop gives the whole text as one
  // part, and replace_all() then changes nothing.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> split(std::string_view text, char separator) { return split(text, {&separator, 1}); }

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For a text of blanks alone the search gives npos, which min() cuts to the size. The text is
  // then empty, and below npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool is_valid_utf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string repair_utf8(std::string_view text) {
  std::string repaired;
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  return repaired;
}

std::u32string decode_utf8(std::string_view text) {
  // The checked conversion below throws on malformed UTF-8.
  const std::string valid = repair_utf8(text);
  std::u32string characters;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string encode_utf8(std::u32string_view characters) {
  std::string text;
  // Throws on a value that is no valid code point, such as a lone surrogate.
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

size_t utf16_length(std::string_view text) {
  const std::u32string characters = decode_utf8(text);
  return characters.size() + std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
}

std::string clip_characters(std::string_view text, size_t count) {
  return encode_utf8(decode_utf8(text).substr(0, count));
}

std::string fill_in_texts(std::string_view text, std::span<const std::string> values) {
  std::string result;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end; ++at) {
    if (*at == '{') {
      size_t index = 0;
      const auto [stop, error] = std::from_chars(at + 1, end, index);
      // Testing `stop` against the end comes before reading it, as "{0" may finish the text. With
      // two values, "{7}" stays as written.
      if (error == std::errc() && stop != end && *stop == '}' && index < values.size()) {
        result += values[index];
        // Now at the closing brace, which the loop's own step passes.
        at = stop;
        continue;
      }
    }
    result += *at;
  }
  return result;
}

}  // namespace engine
