#include "engine/platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/byte_pointer.h"
#include "engine/platform/encoding.h"

inline namespace engine {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

void require(bool succeeded, const char* operation) {
  if (!succeeded) throw std::runtime_error(std::string(operation) + " failed");
}

std::optional<std::string> aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) throw std::invalid_argument("wrong key or IV size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  require(
      context && EVP_CipherInit(context.get(), EVP_aes_256_cbc(), byte_pointer(key), byte_pointer(iv), direction) == 1,
      "AES");

  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  if (EVP_CipherUpdate(context.get(), byte_buffer(output), &body, byte_pointer(input), input.size()) != 1 ||
      EVP_CipherFinal_ex(context.get(), byte_buffer(output) + body, &tail) != 1) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string pbkdf2_sha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string output(length, '\0');
  require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), password.size(), byte_pointer(salt), salt.size(), iterations, length,
                                 byte_buffer(output)) == 1,
          "PBKDF2");
  return output;
}

std::string aes_encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return aes(kEncrypt, plain, key, iv).value();
}

std::optional<std::string> aes_decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return aes(kDecrypt, cipher, key, iv);
}

std::string md5_hex(std::string_view bytes) {
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  require(EVP_Digest(bytes.data(), bytes.size(), byte_buffer(digest), nullptr, EVP_md5(), nullptr) == 1, "MD5");
  return hex_lower(digest);
}

std::string secure_random_bytes(size_t count) {
  std::string bytes(count, '\0');
  require(RAND_bytes(byte_buffer(bytes), count) == 1, "drawing secure random bytes");
  return bytes;
}

}  // namespace engine
