// The rounds of build/monkey. Each prints what it did, or a report of the first fault it found, and returns whether
// it found none. Every round works in a folder of its own, and leaves there what a report points to.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "driver/driver.h"
#include "engine/base/clock.h"
#include "monkey/apart.h"
#include "saves/prepared_save.h"

struct RoundOptions {
  std::filesystem::path folder;
  uint64_t seed = 1;
};

// Random touches in lives of `per_life` touches, each from a prepared save or from the save of the life before.
bool touch_round(const RoundOptions& options, int64_t touches, int64_t per_life);
// So many touch rounds at once, each in a process and a folder of its own, with seeds from `options.seed` on.
bool touch_rounds(const RoundOptions& options, int64_t touches, int64_t per_life, int jobs);
// One life from a data directory that a report names.
bool replay_life(const RoundOptions& options, const std::filesystem::path& start, uint64_t life_seed, UtcTime clock,
                 int64_t touches);

// Kills the game this often while it saves; every next start must find a whole save.
bool kill_round(const RoundOptions& options, int kills);

// Plays with no room for the save, then with room again.
bool full_disk_round(const RoundOptions& options);

// Starts the game's loaders on this many damaged saves, each with a right checksum.
bool payload_round(const RoundOptions& options, int64_t payloads);

// Random touches while a server on this machine answers every request at random.
bool reply_round(const RoundOptions& options, int64_t touches);

// Feeds this many damaged server replies to the game's readers of them.
bool reader_round(const RoundOptions& options, int64_t replies);

// The game of a child process: quiet but for warnings, so that its log holds what matters.
Driver start_game(const std::filesystem::path& data_dir, uint64_t seed);

inline constexpr std::array kSaveKinds = {"new", "middle", "maxed"};
// The prepared save of one of those kinds.
PreparedSave prepared(std::string_view kind);

// Replaces `to` with a copy of `from`.
void copy_folder(const std::filesystem::path& from, const std::filesystem::path& to);

// A seed of its own for the nth part of a round.
uint64_t seed_of_part(uint64_t seed, uint64_t part);

// A round's `total` steps in parts of at most `per_part`, each part run apart with a seed of its own by
// `run_part(seed, count)`. Every tenth part prints how far the round is. At the first part that does not finish, it
// prints "`name`: FOUND" with how far the round was and the outcome, and gives nothing; else the number done.
std::optional<int64_t> run_in_parts(const RoundOptions& options, std::string_view name, std::string_view steps,
                                    int64_t total, int64_t per_part,
                                    const std::function<Outcome(uint64_t seed, int64_t count)>& run_part);

// The sum of the numbers in a file to which every part of a round adds a line.
int64_t sum_of_counts(const std::filesystem::path& file);
