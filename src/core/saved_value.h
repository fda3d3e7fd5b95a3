// One value of the save: the game's field, the key or keys that hold it, and the one rule by which every value is
// written and read. The rows themselves are in save_key_table.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a field made of a stored text.
enum class Reading {
  kSound,
  kMended,    // taken, but a part was dropped or corrected
  kUnusable,  // not taken
};

// A field of the game, seen as text.
struct SavedField {
  std::function<std::string()> text;
  std::function<Reading(std::string_view)> take;  // empty if the value is never read back
};

// With both keys the value is stored twice, and the enciphered twin wins.
struct SavedValue {
  std::string_view plain_key;   // may be empty
  std::string_view cipher_key;  // may be empty
  size_t shortest_cipher = 0;   // a shorter text under cipher_key counts as absent
  SavedField field;
  std::optional<std::string_view> absent;  // taken when no key can be used; without it the field stays as it is
  bool twin_is_final = false;              // a damaged twin gives `absent`, not the plain value

  // Puts the field into the store, without saving.
  void store() const;

  // Sets the field from the store. Damage is reported, and the store corrected.
  void load() const;
};
