/*
 * Quotes a text directly when each of its characters is on a short list, and otherwise leaves it
 * to the JSON library.
 */
#include "engine/base/json_string.h"

#include <cstring>
#include <nlohmann/json.hpp>

inline namespace engine {

void append_json_string(std::string& out, const std::string& text) {
  constexpr const char* kNeverEscaped = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=,;:.-_";
  // strspn stops at a zero byte, so a text holding one also goes to the library.
  if (std::strspn(text.c_str(), kNeverEscaped) < text.size()) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.append("\"").append(text).append("\"");
}

}  // namespace engine
