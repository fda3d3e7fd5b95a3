/*
 * Wraps libcrypto's AES-256-CBC, PBKDF2, MD5 and random generator in calls that take and return
 * strings. Both cipher directions share aes(), and each libcrypto function is reached through
 * crypto(), so whichever call comes first opens the library. Failures come in two kinds: an
 * operation that cannot be carried out throws, while input that does not decrypt comes back as
 * nothing.
 */
#include "engine/platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/byte_pointer.h"
#include "engine/platform/encoding.h"
#include "engine/platform/shared_library.h"

inline namespace engine {
namespace {

// libcrypto is opened by the first save read or written, which a launch reads while SDL starts.
struct CryptoLibrary {
  // Members are initialised in the order they are declared, so the library has to stay above the
  // pointers looked up in it.
  SharedLibrary library{"libcrypto.so.3"};
  decltype(&EVP_CIPHER_CTX_new) cipher_ctx_new = library.function("EVP_CIPHER_CTX_new");
  decltype(&EVP_CIPHER_CTX_free) cipher_ctx_free = library.function("EVP_CIPHER_CTX_free");
  decltype(&EVP_CipherInit) cipher_init = library.function("EVP_CipherInit");
  decltype(&EVP_CipherUpdate) cipher_update = library.function("EVP_CipherUpdate");
  decltype(&EVP_CipherFinal_ex) cipher_final = library.function("EVP_CipherFinal_ex");
  decltype(&EVP_aes_256_cbc) aes_256_cbc = library.function("EVP_aes_256_cbc");
  decltype(&PKCS5_PBKDF2_HMAC_SHA1) pbkdf2_hmac_sha1 = library.function("PKCS5_PBKDF2_HMAC_SHA1");
  decltype(&EVP_Digest) digest = library.function("EVP_Digest");
  decltype(&EVP_md5) md5 = library.function("EVP_md5");
  decltype(&RAND_bytes) rand_bytes = library.function("RAND_bytes");
};

const CryptoLibrary& crypto() { return opened<CryptoLibrary>(); }

// The values are the ones EVP_CipherInit takes for its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

void require(bool succeeded, const char* operation) {
  if (!succeeded) throw std::runtime_error(std::string(operation) + " failed");
}

std::optional<std::string> aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes) throw std::invalid_argument("wrong key or IV size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(crypto().cipher_ctx_new(),
                                                                                crypto().cipher_ctx_free);
  require(context && crypto().cipher_init(context.get(), crypto().aes_256_cbc(), byte_pointer(key), byte_pointer(iv),
                                          direction) == 1,
          "AES");

  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and so do
  // 16.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes behind the `body` bytes of the update. When decrypting, it also checks
  // the padding, so a cut-off or badly padded text ends here with nothing.
  if (crypto().cipher_update(context.get(), byte_buffer(output), &body, byte_pointer(input), input.size()) != 1 ||
      crypto().cipher_final(context.get(), byte_buffer(output) + body, &tail) != 1) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

void open_crypto_library() { crypto(); }

std::string pbkdf2_sha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string output(length, '\0');
  require(crypto().pbkdf2_hmac_sha1(password.data(), password.size(), byte_pointer(salt), salt.size(), iterations,
                                    length, byte_buffer(output)) == 1,
          "PBKDF2");
  return output;
}

std::string aes_encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  // Should encrypting ever give nothing, value() throws rather than return an empty string.
  return aes(kEncrypt, plain, key, iv).value();
}

std::optional<std::string> aes_decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return aes(kDecrypt, cipher, key, iv);
}

std::string md5_hex(std::string_view bytes) {
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  require(crypto().digest(bytes.data(), bytes.size(), byte_buffer(digest), nullptr, crypto().md5(), nullptr) == 1,
          "MD5");
  return hex_lower(digest);
}

std::string secure_random_bytes(size_t count) {
  std::string bytes(count, '\0');
  // A failed draw throws, so the zeros the string starts with are not handed out as random bytes.
  require(crypto().rand_bytes(byte_buffer(bytes), count) == 1, "drawing secure random bytes");
  return bytes;
}

}  // namespace engine
