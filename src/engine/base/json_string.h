// A text as a JSON string, for the files that are rewritten at every save and are nearly all digits and Base64.
// It gives what the JSON library would, but copies a text that needs no escapes many times faster.
#pragma once

#include <string>

inline namespace engine {

// Adds the text to `out`, quoted and escaped. What is not UTF-8 becomes U+FFFD.
void append_json_string(std::string& out, const std::string& text);

}  // namespace engine
