/*
 * Parses the settings file into one object that lives for the whole run and is handed out by
 * reference, so a change by one caller is seen by all.
 */
#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/initial_values.h"
#include "engine/platform/paths.h"

inline namespace engine {
namespace {

Settings read_settings(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  try {
    const auto json = nlohmann::json::parse(file);
    // at() throws if a key is missing, so all five must be there; data_dir and ca_file stay empty
    // here.
    return {.version = json.at("version"),
            .cipher_password = json.at("cipher_password"),
            .cipher_salt = json.at("cipher_salt"),
            .server_host = json.at("server_host"),
            .publisher_host = json.at("publisher_host")};
  } catch (const nlohmann::json::exception& error) {
    // The library's exceptions are not std::runtime_error, so they are turned into one that also
    // names the file.
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace

Settings& settings() {
  static Settings current = read_settings(assets_dir() / "settings.json");
  [[maybe_unused]] static const bool kSettingsKept = keep_initial_values(current);
  return current;
}

}  // namespace engine
