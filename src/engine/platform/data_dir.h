// The folder that holds a player's files, and the lock that keeps a second copy of the game out of it.
#pragma once

#include <filesystem>

#include "engine/platform/descriptor.h"

inline namespace engine {

// "orvane" in the XDG data directory. Throws FileError if the environment names no home.
std::filesystem::path default_data_dir();

// Held while it lives; the system lets go of it if the process dies.
class DataDirLock {
 public:
  // Makes the folder if need be. Throws a FileError, worded for the player, if it is unwritable or in use.
  explicit DataDirLock(const std::filesystem::path& folder);

 private:
  Descriptor file_;
};

}  // namespace engine
