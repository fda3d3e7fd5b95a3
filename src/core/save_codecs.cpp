/*
 * Turns texts into printable forms and back: one pair of functions enciphers with a key and IV
 * that are derived once and shared by both directions, the other packs with gzip. Both readers
 * undo the steps in reverse, stop at the first that fails and repair the UTF-8 of what they got.
 */
#include "core/save_codecs.h"

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"
#include "engine/platform/settings.h"

namespace {

constexpr size_t kMostUnpackedBytes = size_t{1} << 20;
constexpr size_t kTailLength = 2;
constexpr int kTailDigits = 9;

struct CipherKey {
  std::string key, iv;
};

// Key and IV are cut from one stream, one after the other.
CipherKey GenerateKeyFromPassword(std::string_view password, std::string_view salt) {
  // The stream's first kAesKeyBytes are the key and the rest is the IV. Any change to the count or
  // the cut makes existing texts unreadable.
  const std::string stream = pbkdf2_sha1(password, salt, 1, kAesKeyBytes + kAesBlockBytes);
  return {stream.substr(0, kAesKeyBytes), stream.substr(kAesKeyBytes)};
}

const CipherKey& cipher_key() {
  // Derived at the first call and then kept, so the settings must hold password and salt by then.
  static const CipherKey kKey = GenerateKeyFromPassword(settings().cipher_password, settings().cipher_salt);
  return kKey;
}

std::optional<std::string> as_text(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  return repair_utf8(*bytes);
}

}  // namespace

std::string EncryptScript::EncStr(std::string_view text) {
  return base64_encode(aes_encrypt(text, cipher_key().key, cipher_key().iv));
}

std::optional<std::string> EncryptScript::DecStr(std::string_view text) {
  const auto bytes = base64_decode(text);
  if (!bytes) return std::nullopt;
  return as_text(aes_decrypt(*bytes, cipher_key().key, cipher_key().iv));
}

std::string EncryptScript::DecStrRank(std::string_view text) { return DecStr(text).value_or("player"); }

std::string GSD::STR_ENC(std::string_view text, Random& random) {
  return fmt::format("{}B{}", hex_upper(gzip_pack(text, utc_now())), random.below(0, kTailDigits));
}

std::optional<std::string> GSD::STR_DEC(std::string_view text) {
  if (text.size() < kTailLength) return std::nullopt;
  // The last two characters are dropped unread, and an odd one left before them goes too: "1F8BB7"
  // has 6 characters, so pairs is 2 and "1F8B" is decoded.
  const size_t pairs = (text.size() - kTailLength) / 2;
  const auto bytes = hex_decode(text.substr(0, 2 * pairs));
  if (!bytes) return std::nullopt;
  return as_text(gzip_unpack(*bytes, kMostUnpackedBytes));
}
