/*
 * Reads whole files, and replaces them by writing a neighbour and renaming it into place. System
 * calls that can fail run through attempt(), which retries interrupted ones and can inject a test
 * failure, and checked() turns a negative result into a FileError. checked() reads errno, so
 * nothing that might change it may come between the two.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/initial_values.h"
#include "engine/platform/descriptor.h"

inline namespace engine {
namespace {

namespace fs = std::filesystem;

int calls_until_failure = 0;

// Makes a system call, again if a signal interrupts it.
template <class Call, class... Args>
auto attempt(Call call, Args... args) -> decltype(call(args...)) {
  // Set to 2, the counter lets one call through and fails the second with EIO; at 0 it stays
  // disarmed.
  if (calls_until_failure > 0 && --calls_until_failure == 0) {
    errno = EIO;
    return -1;
  }
  while (true) {
    const auto result = call(args...);
    if (result >= 0 || errno != EINTR) return result;
  }
}

template <class Result>
Result checked(Result result, std::string_view action, const fs::path& path) {
  if (result >= 0) return result;
  const char* const reason = std::strerror(errno);
  throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), reason));
}

int open_file(const fs::path& path, int flags) { return attempt(::open, path.c_str(), flags | O_CLOEXEC, 0666); }

void write_file(const fs::path& path, std::string_view bytes, Sync sync) {
  Descriptor file(checked(open_file(path, O_WRONLY | O_CREAT | O_TRUNC), "create", path));
  // write() may take only part of the bytes, so the rest is offered again.
  while (!bytes.empty()) {
    bytes.remove_prefix(checked(attempt(::write, file.get(), bytes.data(), bytes.size()), "write", path));
  }
  if (sync == Sync::kToDisk) checked(attempt(::fsync, file.get()), "sync", path);
  // Some file systems report a failed write only on closing. release() leaves the destructor
  // nothing to close a second time.
  checked(attempt([&] { return ::close(file.release()); }), "close", path);
}

// A new name is on the disk only once its folder is.
void sync_folder(const fs::path& path) {
  const Descriptor folder(checked(open_file(path, O_RDONLY | O_DIRECTORY), "open", path));
  const int result = attempt(::fsync, folder.get());
  // Some file systems cannot sync a folder and answer EINVAL, which is let pass.
  const bool unsupported = result < 0 && errno == EINVAL;
  if (!unsupported) checked(result, "sync", path);
}

std::optional<std::string> read_if_possible(const fs::path& path) {
  try {
    return read_file(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

const bool kFileFailuresKept = keep_initial_values(calls_until_failure);

}  // namespace

std::optional<std::string> read_file(const fs::path& path, size_t max_bytes) {
  const Descriptor file(open_file(path, O_RDONLY));
  // Tested before checked(), which would turn a missing file into an exception.
  if (file.get() < 0 && errno == ENOENT) return std::nullopt;
  checked(file.get(), "open", path);

  std::string bytes;
  std::array<char, 64 * 1024> chunk;
  while (const ssize_t count = checked(attempt(::read, file.get(), chunk.data(), chunk.size()), "read", path)) {
    bytes.append(chunk.data(), count);
    if (bytes.size() > max_bytes) throw FileError(fmt::format("{} is longer than {} bytes", path.string(), max_bytes));
  }
  return bytes;
}

void replace_file(const fs::path& path, std::string_view bytes, Sync sync) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // In the same folder, and so on the same file system, where rename() swaps the name in one step.
  const fs::path temporary = path.string() + ".tmp";
  std::error_code ignored;  // without the folder, creating the file fails and says so
  fs::create_directories(folder, ignored);
  try {
    write_file(temporary, bytes, sync);
    checked(attempt(::rename, temporary.c_str(), path.c_str()), "replace", path);
  } catch (const FileError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Comes after the rename it is to make lasting. If it throws, `path` already holds the new
  // bytes.
  if (sync == Sync::kToDisk) sync_folder(folder);
}

fs::path keep_copy(const fs::path& path) {
  const std::optional<std::string> bytes = read_if_possible(path);
  // Stops at the first free number: with a different "kept-1" and no "kept-2", the copy becomes
  // "kept-2". When the original cannot be read, existing copies are skipped without comparing.
  for (int number = 1;; ++number) {
    const fs::path copy = fmt::format("{}.kept-{}", path.string(), number);
    if (std::error_code ignored; fs::exists(copy, ignored)) {
      if (bytes && bytes == read_if_possible(copy)) return copy;
      continue;
    }
    if (bytes) {
      replace_file(copy, *bytes, Sync::kToDisk);
    } else {
      // A second name needs no reading, and keeps the old bytes when the first name is replaced.
      checked(attempt(::link, path.c_str(), copy.c_str()), "keep a copy of", path);
    }
    return copy;
  }
}

void fail_file_operation(int nth) { calls_until_failure = nth; }

bool file_failure_pending() { return calls_until_failure > 0; }

}  // namespace engine
