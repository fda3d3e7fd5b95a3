// What the rounds share.
#include "monkey/rounds.h"

#include "engine/base/log.h"
#include "saves/prepared_save.h"

namespace fs = std::filesystem;

Driver start_game(const fs::path& data_dir, uint64_t seed) {
  set_log_level(LogLevel::kWarning);
  return Driver({.data_dir = data_dir, .seed = seed});
}

PreparedSave prepared(std::string_view kind) {
  return kind == "maxed" ? maxed_game() : kind == "middle" ? middle_game() : PreparedSave();
}

void copy_folder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

uint64_t seed_of_part(uint64_t seed, uint64_t part) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (part + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
