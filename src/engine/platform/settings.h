// What assets/settings.json and the command line say about this run.
#pragma once

#include <filesystem>
#include <string>

inline namespace engine {

struct Settings {
  std::string version;
  // These two keep saves and rankings compatible between copies of the game. They are no secret.
  std::string cipher_password;
  std::string cipher_salt;
  // HOST or HOST:PORT. While one is empty, every request to it fails at once.
  std::string server_host;
  std::string publisher_host;

  // Set by main() or by a test.
  std::filesystem::path data_dir;  // holds the save, the preference store and the lock
  std::filesystem::path ca_file;   // certificates to trust besides the system's; may be empty
};

// Reads the file on first use, and throws std::runtime_error if it is missing or malformed.
Settings& settings();

}  // namespace engine
