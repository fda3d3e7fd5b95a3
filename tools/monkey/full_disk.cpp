// A full disk: the game plays with no room for its save, which must stay as it was, and saves again once there is
// room.
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/player_wallet.h"
#include "core/save_families.h"
#include "core/save_store.h"
#include "driver/driver.h"
#include "engine/platform/files.h"
#include "monkey/apart.h"
#include "monkey/finger.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "saves/prepared_save.h"
#include "saves/saved_file.h"

namespace fs = std::filesystem;

namespace {

fs::path save_file(const fs::path& data_dir) { return data_dir / XPlayerPrefs::SaveFileName; }

// A limit on the size of the files that this process writes fails a write as a full disk does.
void limit_file_size(rlim_t bytes) {
  // The hard limit is read first and kept as it is: an unprivileged process may move its soft
  // limit up and down below it, but cannot raise a hard limit again. Asking for RLIM_INFINITY
  // therefore gives back as much as the hard limit allows.
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Returns an empty string when all went well, else what was found. The limit and the ignored
// signal hold for the whole process, so this must run in a process of its own.
std::string play_on_a_full_disk(const fs::path& data_dir, uint64_t seed) {
  Driver game = start_game(data_dir, seed);
  game.wait_for_title();
  const std::optional<std::string> old_file = read_file(save_file(data_dir));
  ::signal(SIGXFSZ, SIG_IGN);
  // Past this size a write fails with an error, since SIGXFSZ, which would end the process by
  // default, is ignored. Files of up to 256 bytes can still be written.
  limit_file_size(256);
  // One gold less makes the game differ from its file, so a save that got through would show as a
  // changed file.
  PLAYER_C::PL_GOLD -= 1;
  PLAYER_C::PL_SAVE();
  if (std::string finding = Finger(game, seed, nullptr).play(200); !finding.empty()) return "with no room: " + finding;
  // Read while the limit still holds, so that no later save can hide what the failed ones did.
  const std::optional<std::string> file_then = read_file(save_file(data_dir));
  limit_file_size(RLIM_INFINITY);
  if (file_then != old_file) return "a save with no room changed the file";
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "with no room: " + problems;

  // Another new state, so that an unchanged old file cannot pass for a save that worked.
  PLAYER_C::PL_GOLD -= 1;
  PLAYER_C::PL_SAVE();
  const Decimal gold = PLAYER_C::PL_GOLD;
  if (SavedFile(data_dir).gold() != gold) return "with room again, the game did not save what it holds";
  game.quit();
  return "";
}

}  // namespace

bool full_disk_round(const RoundOptions& options) {
  const fs::path game = options.folder / "full-disk-game";
  fs::remove_all(game);
  middle_game().write(game);
  Outcome outcome = run_apart([&] { return play_on_a_full_disk(game, options.seed); }, options.folder / "disk-log");
  if (outcome.ok()) {
    // A second start on the same folder shows that the save left behind also loads. It runs only
    // if the first part found nothing, and the temporary Driver is gone before the rules are
    // checked.
    outcome = run_apart(
        [&] {
          start_game(game, options.seed).wait_for_title();
          return save_problems(game);
        },
        options.folder / "start-log");
  }
  if (!outcome.ok()) {
    fmt::print("full disk: FOUND, seed {}\n", options.seed);
    print_outcome(outcome);
    return false;
  }
  fmt::print("full disk: the old save stayed whole while there was no room, and the game saved once there was\n");
  return true;
}
