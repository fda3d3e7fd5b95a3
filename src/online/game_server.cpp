/*
 * Encodes query values and trims foreign text for display, counting characters, not bytes, so that
 * a cut never splits one.
 */
#include "online/game_server.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/platform/encoding.h"

std::string query_value(std::string_view text) { return percent_encode(text); }

std::string others_text(std::string_view text, size_t most) {
  std::u32string characters = decode_utf8(text);
  // Control characters go before the cut, so they don't count towards `most`; tabs and carriage
  // returns go too.
  std::erase_if(characters, [](char32_t c) { return (c < 0x20 && c != U'\n') || (c >= 0x7f && c < 0xa0); });
  if (characters.size() > most) characters.resize(most);
  return encode_utf8(characters);
}

std::string others_line(std::string_view text, size_t most) {
  std::string line = others_text(text, most);
  std::ranges::replace(line, '\n', ' ');
  return line;
}
