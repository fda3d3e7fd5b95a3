// The preference store: a few texts under keys, kept in one JSON file apart from the save.
#pragma once

#include <filesystem>
#include <map>
#include <string>

inline namespace engine {

class Preferences {
 public:
  // Reads the file. If it cannot be used the store starts empty, and the first save keeps a copy of it.
  explicit Preferences(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }

  std::string get(const std::string& key, const std::string& fallback = "") const;
  // Changes only memory.
  void set(const std::string& key, std::string value);
  // Replaces the file and syncs it to disk. Throws FileError.
  void save();

 private:
  void keep_unusable_file();

  std::filesystem::path path_;
  std::map<std::string, std::string> values_;
  std::string json_;  // the file's text, kept so that the next save reuses its memory
  bool unusable_file_to_keep_ = false;
};

// The store in settings().data_dir, read on first use.
Preferences& preferences();

// Drops what is in memory, as a restart would.
void forget_preferences();

}  // namespace engine
