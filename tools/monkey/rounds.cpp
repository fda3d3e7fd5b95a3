// What the rounds share.
#include "monkey/rounds.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/base/log.h"
#include "saves/prepared_save.h"

namespace fs = std::filesystem;

Driver start_game(const fs::path& data_dir, uint64_t seed) {
  set_log_level(LogLevel::kWarning);
  return Driver({.data_dir = data_dir, .seed = seed});
}

PreparedSave prepared(std::string_view kind) {
  // A kind other than these two gives a default PreparedSave and no error, so a misspelt name goes
  // unnoticed.
  return kind == "maxed" ? maxed_game() : kind == "middle" ? middle_game() : PreparedSave();
}

// The target is removed first, so that no file of an earlier copy stays among the new ones. The
// source must therefore not lie inside it.
void copy_folder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// The mixing steps of SplitMix64. Each step can be undone, so two parts of one seed never get the
// same result, and neighbouring parts get seeds that look unrelated.
uint64_t seed_of_part(uint64_t seed, uint64_t part) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (part + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// With 5000 steps and 2000 a part, the parts get 2000, 2000 and 1000. A total of zero runs none
// and returns 0. per_part must be above zero, or done would never reach the total.
std::optional<int64_t> run_in_parts(const RoundOptions& options, std::string_view name, std::string_view steps,
                                    int64_t total, int64_t per_part,
                                    const std::function<Outcome(uint64_t seed, int64_t count)>& run_part) {
  int64_t done = 0;
  for (uint64_t part = 0; done < total; ++part) {
    const int64_t count = std::min(per_part, total - done);
    const Outcome outcome = run_part(seed_of_part(options.seed, part), count);
    if (!outcome.ok()) {
      // Here done counts the finished parts only, not the steps made in the part that failed.
      fmt::print("{}: FOUND after {} {}, in part {} of seed {}\n", name, done, steps, part, options.seed);
      print_outcome(outcome);
      return std::nullopt;
    }
    done += count;
    if ((part + 1) % 10 == 0) fmt::print("{}: {} {} so far\n", name, done, steps);
    std::fflush(stdout);
  }
  return done;
}

// A missing file gives 0, and reading stops at the first thing that is not a number.
int64_t sum_of_counts(const fs::path& file) {
  int64_t sum = 0;
  std::ifstream counts(file);
  for (int64_t count = 0; counts >> count;) sum += count;
  return sum;
}
