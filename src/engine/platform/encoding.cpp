/*
 * Converts bytes to Base64, hexadecimal, percent-encoded and gzip form, and computes CRC-32 sums.
 * Base64 goes through libcrypto, opened at its first use, and gzip and the sums through zlib; the
 * rest is done here. Output buffers are sized before a library writes into them and then trimmed
 * to what was written, so the size formulas must keep room for terminators and fill.
 */
#include "engine/platform/encoding.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <cctype>
#include <charconv>
#include <new>
#include <span>

#include "engine/platform/byte_pointer.h"
#include "engine/platform/shared_library.h"

inline namespace engine {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // 16 more asks zlib for the gzip wrapper
constexpr int kDefaultMemoryLevel = 8;
constexpr int kUnknownSystem = 255;  // the header's system byte, so that every platform writes the same bytes

// Tests ASCII ranges, so no locale changes the answer, and each byte of a longer UTF-8 character
// is escaped: "é" becomes "%C3%A9".
bool is_unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Base64 is libcrypto's, which is opened with the first use of it, as crypto.cpp's ciphers are.
struct Base64Library {
  SharedLibrary library{"libcrypto.so.3"};
  decltype(&EVP_EncodeBlock) encode_block = library.function("EVP_EncodeBlock");
  decltype(&EVP_DecodeBlock) decode_block = library.function("EVP_DecodeBlock");
};

const Base64Library& base64() {
  static const Base64Library functions;
  return functions;
}

// The stream points into `input`, which must outlive it. Fields left out are zero, which selects
// zlib's own allocator. ZLIB_CONST lets next_in point to const bytes.
z_stream stream_over(std::string_view input) {
  return {.next_in = byte_pointer(input), .avail_in = static_cast<uInt>(input.size())};
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  // 4 bytes need (4 + 2) / 3 * 4 = 8 letters, plus 1 for the terminator; the resize then drops
  // that one.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // OpenSSL adds a terminator
  text.resize(base64().encode_block(byte_buffer(text), byte_pointer(bytes), bytes.size()));
  return text;
}

std::string base64_encode(std::string_view bytes, std::string_view earlier_bytes, std::string_view earlier_text) {
  const auto text_size = [](size_t count) { return (count + 2) / 3 * 4; };
  // If the lengths do not fit together, `earlier_text` cannot be the Base64 of `earlier_bytes`,
  // and everything is encoded anew.
  if (earlier_text.size() != text_size(earlier_bytes.size())) return base64_encode(bytes);
  // Each 3 bytes make 4 letters of their own, so a run of bytes that is as it was, where it was or as far from the end
  // as it was (when that is a whole number of 3), keeps its letters.
  constexpr size_t kBlock = 48;
  // With 3 bytes inserted at the front, growth is 3: the block at 48 is looked for at 45, and its
  // letters move from 60 to 64. With 1 byte inserted, the groups of 3 no longer line up, so only
  // the unmoved position is tried.
  const ptrdiff_t growth = std::ssize(bytes) - std::ssize(earlier_bytes);
  const bool from_end_too = growth % 3 == 0;
  std::string text(text_size(bytes.size()) + 1, '\0');  // with room for OpenSSL's terminator
  size_t at = 0;
  for (; at + kBlock <= bytes.size(); at += kBlock) {
    const std::string_view block = bytes.substr(at, kBlock);
    const ptrdiff_t moved = static_cast<ptrdiff_t>(at) - growth;
    size_t earlier_at = std::string_view::npos;
    if (earlier_bytes.substr(std::min(at, earlier_bytes.size()), kBlock) == block) {
      earlier_at = at;
    } else if (from_end_too && moved >= 0 &&
               earlier_bytes.substr(std::min<size_t>(moved, earlier_bytes.size()), kBlock) == block) {
      earlier_at = static_cast<size_t>(moved);
    }
    if (earlier_at != std::string_view::npos) {
      earlier_text.substr(earlier_at / 3 * 4, kBlock / 3 * 4).copy(&text[at / 3 * 4], kBlock / 3 * 4);
    } else {
      // The terminator written behind these 64 letters is overwritten by the next block or by the
      // final call.
      base64().encode_block(byte_buffer(text) + at / 3 * 4, byte_pointer(block), kBlock);
    }
  }
  // Encodes the last 0 to 47 bytes, the only ones that can need "=". Its terminator lands in the
  // spare byte, which is then removed.
  base64().encode_block(byte_buffer(text) + at / 3 * 4, byte_pointer(bytes) + at, bytes.size() - at);
  text.pop_back();
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // OpenSSL would read "=" anywhere as a zero, and drop a trailing "-".
  const size_t fill = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  if (digits.size() % 4 != 0 || digits.find_first_of("=-") < digits.size() - fill) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  // OpenSSL counts the fill as decoded zero bytes: "QQ==" gives 3 bytes, of which the last 2 are
  // erased to leave "A".
  if (base64().decode_block(byte_buffer(bytes), byte_pointer(digits), digits.size()) != std::ssize(bytes))
    return std::nullopt;
  bytes.erase(bytes.size() - fill);
  return bytes;
}

std::string hex_lower(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(std::span(byte_pointer(bytes), bytes.size()), ""));
}

std::string hex_upper(std::string_view bytes) {
  return fmt::format("{:02X}", fmt::join(std::span(byte_pointer(bytes), bytes.size()), ""));
}

std::optional<std::string> hex_decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* const pair = &text[2 * i];
    // Both characters must be consumed. "1g" stops after one, and a sign is not accepted for an
    // unsigned type.
    if (std::from_chars(pair, pair + 2, byte_buffer(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::string percent_encode(std::string_view text) {
  std::string encoded;
  for (const char c : text) encoded += is_unreserved(c) ? std::string(1, c) : "%" + hex_upper({&c, 1});
  return encoded;
}

std::string gzip_pack(std::string_view bytes, UtcTime written) {
  z_stream stream = stream_over(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const int64_t seconds = std::chrono::floor<std::chrono::seconds>(written).time_since_epoch().count();
  gz_header header{};
  header.time = seconds >= 0 && seconds <= UINT32_MAX ? static_cast<uLong>(seconds) : 0;
  header.os = kUnknownSystem;
  // The header has to be set after deflateInit2 and before the first deflate, and before
  // deflateBound so that its size is counted.
  deflateSetHeader(&stream, &header);
  // With this much room, one call packs everything.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = byte_buffer(packed);
  stream.avail_out = packed.size();
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> gzip_unpack(std::string_view packed, size_t max_bytes) {
  z_stream stream = stream_over(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  std::string bytes;
  int status = Z_OK;
  // A size equal to the limit goes round again, because the end of the member may not have been
  // seen yet. The output passes the limit by at most one chunk, however far the input would
  // expand. Input that stops early makes inflate report an error instead of Z_STREAM_END, so it
  // gives nothing.
  while (status == Z_OK && bytes.size() <= max_bytes) {
    std::array<unsigned char, 4096> chunk;
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk.data(), stream.next_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || bytes.size() > max_bytes) return std::nullopt;
  return bytes;
}

uint32_t crc32_of(std::string_view bytes) { return crc32_z(0, byte_pointer(bytes), bytes.size()); }

}  // namespace engine
