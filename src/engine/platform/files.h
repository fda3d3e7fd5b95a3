// Reading and writing whole files so that a crash or a full disk never leaves half of one.
// Every failure throws a FileError whose message names the file and the reason.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

inline namespace engine {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Gives nothing if there is no such file; throws if there is one that is unreadable or longer than `max_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& path, size_t max_bytes = kMaxFileBytes);

// kToDisk returns only when the file would survive a power cut.
enum class Sync { kNo, kToDisk };

// Writes a temporary file and renames it over `path`, making the folder if need be. Whatever goes wrong, `path` holds
// all of its old bytes or all of the new.
void replace_file(const std::filesystem::path& path, std::string_view bytes, Sync sync = Sync::kNo);

// Keeps the file as "<name>.kept-1", or under the next free number, and returns that path. It works for a file that
// cannot be read, too. If an earlier copy has the same bytes, that one is returned and no other is made.
std::filesystem::path keep_copy(const std::filesystem::path& path);

// For tests: the nth system call that the functions above make from now on (1 is the next) fails, once. 0 disarms.
void fail_file_operation(int nth);
// Whether that failure is still to come.
bool file_failure_pending();

}  // namespace engine
