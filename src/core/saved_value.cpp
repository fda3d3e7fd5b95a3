/*
 * Stores a field as text under a plain key, an enciphered key or both, and loads it from the best
 * text there is. Loading tries the enciphered text, then the plain one, then the value for an
 * absent entry. After damage the field is stored again, so that both keys agree.
 */
#include "core/saved_value.h"

#include <unordered_map>

#include "core/save_codecs.h"
#include "core/save_store.h"

namespace {

// Most values are the same from one save to the next, and a fight saves often.
const std::string& cipher_text(std::string_view key, const std::string& text) {
  struct Pair {
    std::string plain, cipher;
  };
  // Holds views only, so the characters of a key must outlive the map.
  static std::unordered_map<std::string_view, Pair> last_by_key;
  Pair& last = last_by_key[key];
  // A new entry has an empty plain text, which would match an empty `text`; the test of the cipher
  // catches that.
  if (last.cipher.empty() || last.plain != text) last = {text, EncryptScript::EncStr(text)};
  return last.cipher;
}

// Takes the best text there is. False if something was damaged.
bool take_stored_text(const SavedValue& value) {
  bool sound = true;
  const auto take = [&](const std::optional<std::string>& text) {
    const Reading reading = text ? value.field.take(*text) : Reading::kUnusable;
    sound = sound && reading == Reading::kSound;
    return reading != Reading::kUnusable;
  };

  if (!value.cipher_key.empty()) {
    const std::string cipher = XPlayerPrefs::GetString(value.cipher_key);
    if (cipher.size() >= value.shortest_cipher && take(EncryptScript::DecStr(cipher))) return sound;
  }
  // A missing or too short cipher leaves `sound` true, so twin_is_final bars the plain text only
  // after a damaged cipher. Otherwise a plain "250" is taken, but the result stays false.
  if (!value.plain_key.empty() && (sound || !value.twin_is_final)) {
    const std::string plain = XPlayerPrefs::GetString(value.plain_key);
    if (!plain.empty() && take(plain)) return sound;
  }
  if (value.absent) value.field.take(*value.absent);
  return sound;
}

}  // namespace

void SavedValue::store() const {
  const std::string text = field.text();
  if (!plain_key.empty()) XPlayerPrefs::SetString(plain_key, text);
  if (!cipher_key.empty()) XPlayerPrefs::SetString(cipher_key, cipher_text(cipher_key, text));
}

void SavedValue::load() const {
  if (!field.take || take_stored_text(*this)) return;
  // Comes first, so that the file is copied before a later Save replaces it.
  XPlayerPrefs::report_damage(plain_key.empty() ? cipher_key : plain_key);
  store();
}
