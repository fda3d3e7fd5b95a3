// The content of the save store and its form as a file: "SAVE", "DATA", the CRC-32 and the length of the payload
// (both little-endian), and the payload, which is the six pools as JSON. Nothing here touches the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/save_store.h"

// The values of one type, in the order in which their keys were first used. Keys ignore letter case.
template <class T>
class SavePool {
 public:
  const T* find(std::string_view key) const;
  // False, with nothing stored, for a number that JSON cannot hold.
  bool set(std::string_view key, T value);
  void erase(std::string_view key);

  void append_json(std::string& out) const;

 private:
  struct Entry {
    std::string name;  // the key as first used
    T Value;
    std::string json;  // kept, so that a save encodes only what has changed
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> positions_;  // by key in lower case
};

struct XPlayerPrefsSaveModel {
  SavePool<std::string> strPool;
  SavePool<float> floatPool;
  SavePool<int> intPool;
  SavePool<bool> boolPool;
  SavePool<XPlayerPrefs::Vector2> vector2Pool;
  SavePool<XPlayerPrefs::Vector3> vector3Pool;
  bool isLoaded = false;   // this run had to leave its file for the backup; written but never read
  int skipped_values = 0;  // entries of the file that held no value of their pool's type

  bool contains(std::string_view key) const;
  void erase(std::string_view key);

  // Both reuse the memory of `buffer`.
  std::string payload(std::string buffer = {}) const;
  static std::string file_image(std::string_view payload, std::string buffer = {});

  // Throws std::runtime_error, saying what is wrong, unless the bytes are a whole save file.
  static XPlayerPrefsSaveModel from_file_image(std::string_view image);
};
