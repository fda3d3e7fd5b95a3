// Ciphers, digests and secure random bytes. Bytes are held in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

inline constexpr size_t kAesKeyBytes = 32;
inline constexpr size_t kAesBlockBytes = 16;

// Opens the library behind these now rather than with the first of them, as a launch does while it waits for the
// display. Throws std::runtime_error if it cannot be opened.
void open_crypto_library();

// `length` bytes of PBKDF2 with HMAC-SHA1.
std::string pbkdf2_sha1(std::string_view password, std::string_view salt, int iterations, size_t length);

// AES-256 in CBC mode with PKCS7 padding. A key or IV of the wrong size throws std::invalid_argument.
std::string aes_encrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Gives nothing if the length or the padding is wrong.
std::optional<std::string> aes_decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

// For what must not be guessed. Unlike rng(), no seed repeats these.
std::string secure_random_bytes(size_t count);

}  // namespace engine
