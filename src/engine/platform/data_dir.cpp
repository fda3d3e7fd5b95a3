/*
 * Chooses the folder for a player's files and locks it through a file named "lock" inside it. The
 * lock belongs to the open descriptor, so it lasts as long as the DataDirLock that owns it, while
 * the file itself stays behind.
 */
#include "engine/platform/data_dir.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/platform/files.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path from_environment(const char* name) {
  const char* const value = std::getenv(name);
  return value ? value : "";
}

int open_lock_file(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    const fs::path path = folder / "lock";
    // An old lock file could still open in a folder that takes no new files, so the folder is
    // tested too. Whichever call fails leaves its reason in errno.
    const bool writable = ::access(folder.c_str(), W_OK) == 0;
    const int file = writable ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
    if (file >= 0) return file;
    error.assign(errno, std::generic_category());
  }
  throw FileError(fmt::format("cannot write to the data directory {}: {}", folder.string(), error.message()));
}

}  // namespace

fs::path default_data_dir() {
  // A relative XDG_DATA_HOME is passed over, like an unset one.
  if (const fs::path data = from_environment("XDG_DATA_HOME"); data.is_absolute()) return data / "orvane";
  if (const fs::path home = from_environment("HOME"); !home.empty()) return home / ".local/share/orvane";
  throw FileError("there is no home directory to keep the save in; name a folder with --data-dir");
}

DataDirLock::DataDirLock(const fs::path& folder) : file_(open_lock_file(folder)) {
  if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return;
  // Building a message may change errno.
  const int error = errno;
  if (error == EWOULDBLOCK) throw FileError(fmt::format("the game is already running on {}", folder.string()));
  throw FileError(fmt::format("cannot lock {}: {}", folder.string(), std::strerror(error)));
}

}  // namespace engine
