// Kills while saving: the game is killed at random moments in the middle of its saves, and every next start must find
// a whole save.
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/player_wallet.h"
#include "core/save_families.h"
#include "driver/driver.h"
#include "monkey/apart.h"
#include "monkey/rounds.h"
#include "monkey/save_rules.h"
#include "saves/prepared_save.h"

namespace fs = std::filesystem;

namespace {

// Saves without end, as fast as it can: each save is a new state, so that a kill may leave the old or the new.
[[noreturn]] void save_until_killed(int ready) {
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(1);
  for (int n = 0;; ++n) {
    PLAYER_C::PL_GOLD -= 1;
    PLAYER_C::PL_SAVE();
    if (n % 3 == 0) INVITEM_SAVE::INVSAVE(INVITEM_SAVE::kBags);
  }
}

std::string kill_while_saving(const fs::path& data_dir, uint64_t seed, int kills) {
  Driver game = start_game(data_dir, seed);
  game.wait_for_title();
  if (std::string problems = save_problems(data_dir); !problems.empty()) return "the start after a kill: " + problems;
  // How long a save takes here, so that the kills spread over whole saves.
  const auto before = std::chrono::steady_clock::now();
  for (int n = 0; n < 4; ++n) {
    PLAYER_C::PL_GOLD -= 1;
    PLAYER_C::PL_SAVE();
  }
  const double save_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count() / 4;
  std::mt19937_64 random(seed);
  int mid_write = 0;
  for (int kill = 0; kill < kills; ++kill) {
    int ends[2];
    if (::pipe(ends) != 0) return "cannot make a pipe";
    const pid_t saver = ::fork();
    if (saver < 0) return "cannot fork";
    if (saver == 0) {
      ::close(ends[0]);
      save_until_killed(ends[1]);
    }
    ::close(ends[1]);
    char byte = 0;
    const bool ready = ::read(ends[0], &byte, 1) == 1;
    ::close(ends[0]);
    const double delay = std::uniform_real_distribution<double>(0, 5 * save_seconds)(random);
    if (ready) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    if (!ready) return "the saving process ended before it began";
    if (std::string problems = save_problems(data_dir); !problems.empty())
      return fmt::format("kill {}, {:.1f} ms into saving: {}", kill, delay * 1000, problems);
    // A temporary file left behind shows that the kill came in the middle of writing one.
    for (const char* name : {"xplayerprefs.sav.tmp", "preferences.json.tmp"}) {
      std::error_code ignored;
      if (fs::remove(data_dir / name, ignored)) ++mid_write;
    }
  }
  std::ofstream(data_dir.parent_path() / "kills-mid-write", std::ios::app) << mid_write << "\n";
  game.quit();
  return "";
}

}  // namespace

bool kill_round(const RoundOptions& options, int kills) {
  // A start on the save that the kills left: it must load it whole and play on.
  constexpr int kKillsPerStart = 25;
  const fs::path game = options.folder / "kill-game";
  fs::remove_all(game);
  fs::remove(options.folder / "kills-mid-write");
  maxed_game().write(game);
  const std::optional<int64_t> done =
      run_in_parts(options, "kills", "kills", kills, kKillsPerStart, [&](uint64_t seed, int64_t count) {
        return run_apart([&] { return kill_while_saving(game, seed, static_cast<int>(count)); },
                         options.folder / "kill-log");
      });
  if (!done) {
    fmt::print("  the save is in {}\n", game.string());
    return false;
  }
  fmt::print(
      "kills: {} kills while saving, {} of them in the middle of writing a file; every next start found a whole "
      "save\n",
      *done, sum_of_counts(options.folder / "kills-mid-write"));
  return true;
}
