// Bytes as text and back, packing and checksums. Bytes are held in std::string.
// A decoder gives nothing for input that is malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

inline namespace engine {

// The standard alphabet, filled with "=", on one line. The decoder skips blanks and line ends.
std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);
// The same, taking what it can from `earlier_text`, the Base64 of `earlier_bytes`: a save changes a few values of a
// long file.
std::string base64_encode(std::string_view bytes, std::string_view earlier_bytes, std::string_view earlier_text);

// Two digits a byte. The decoder takes either letter case.
std::string hex_lower(std::string_view bytes);
std::string hex_upper(std::string_view bytes);
std::optional<std::string> hex_decode(std::string_view text);

// For a value in a URL or a form: all but letters, digits and "-._~" becomes %XX.
std::string percent_encode(std::string_view text);

// One gzip member. Its header carries the time of writing, to the second; a time before 1970 or after 2106 is
// written as none. Equal bytes written at the same time pack equally.
std::string gzip_pack(std::string_view bytes, UtcTime written);
// Also gives nothing if the member is incomplete or holds more than `max_bytes`.
std::optional<std::string> gzip_unpack(std::string_view packed, size_t max_bytes);

// The CRC-32 of zlib and PNG.
uint32_t crc32_of(std::string_view bytes);

}  // namespace engine
